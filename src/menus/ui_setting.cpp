/*
 * Runs the settings panel: language buttons, volume sliders, the skip switch and the version text.
 * The panel keeps no copy of the settings: handlers write to the manager or user data that owns
 * the value, and RefreshView reads everything back into the widgets. It runs on enabling and after
 * a skip or language change, while slider changes go straight to SoundManager.
 */
#include "menus/ui_setting.hpp"

#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "core/version.hpp"
#include "data/user_data.hpp"
#include "engine/localization.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "flow/backkey_manager.hpp"
#include "menus/language_manager.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_menu.hpp"
#include "services/facebook_manager.hpp"
#include "sound/play_effect.hpp"
#include "sound/sound_manager.hpp"
#include "ui_kit/palette.hpp"

#include <string>

namespace bunstack {

namespace {}  // namespace

void UI_Setting::Awake() {
    RequireWiring(*this);
}

void UI_Setting::CheckWiring() const {
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_labelSkip))
        .Need(BUNSTACK_WIRED(_newSkip))
        .Need(BUNSTACK_WIRED(_language))
        .Need(BUNSTACK_WIRED(_sliderBgm))
        .Need(BUNSTACK_WIRED(_sliderEffect))
        .Need(BUNSTACK_WIRED(_toggleSkip))
        .Need(BUNSTACK_WIRED(_labelVersion))
        .Done();
}

void UI_Setting::OnEnable() {
    RefreshView();
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RegisterBackkeyCallback(Callback::Of<&UI_Setting::OnClick_Close>(this));
}

void UI_Setting::OnDisable() {
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RemoveBackkeyCallback(Callback::Of<&UI_Setting::OnClick_Close>(this));
}

void UI_Setting::RefreshView() {
    const engine::Localization& table = GetWorld().GetServices().GetLocalization();
    const std::string_view current = engine::LanguageName(table.GetLanguage());
    for (const auto& ref : _language) {
        engine::Button& button = *ref;
        // A language button is recognised by its node's name, which must equal the name
        // engine::LanguageName returns. Renaming a node breaks both this mark and
        // OnClick_Langauge.
        const bool selected = button.GetNode().Name() == current;
        button.SetColor(engine::Button::State::Normal, selected ? _selectedColor : palette::kUntinted);
        // The sprite is optional. Flipping it on both axes turns the selected button's picture by
        // half a turn, and the others are set back.
        if (auto* sprite = button.GetNode().GetComponent<engine::Sprite>()) {
            sprite->flipX = selected;
            sprite->flipY = selected;
        }
    }

    UserData& user = UserData::Required();
    const bool skip = user.isMakeCompleteSkip();
    _labelSkip->SetText(std::string(skip ? SKIP_ON : SKIP_OFF));
    _toggleSkip->SetSpriteName(std::string(skip ? ui_sprites::kToggleOn : ui_sprites::kToggleOff));
    _newSkip->SetActive(!user.clicked_Skip());

    const SoundManager& sound = SoundManager::Required();
    // Set without notifying, so that showing the stored volume does not set off the sliders'
    // change handlers.
    _sliderBgm->SetValueWithoutNotify(sound.bgmVolume());
    _sliderEffect->SetValueWithoutNotify(sound.effectVolume());

    // Formatted from the language table, so the line follows a language change on the next
    // refresh.
    _labelVersion->SetText(table.Format(text_keys::kSettingsVersion, GameVersion()));
}

void UI_Setting::OnChange_BgmSilder() {
    SoundManager::Required().SetBgmVolume(_sliderBgm->Value());
}

void UI_Setting::OnChange_EffectSilder() {
    SoundManager::Required().SetEffectVolume(_sliderEffect->Value());
}

void UI_Setting::OnClick_Skip() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    UserData& user = UserData::Required();
    // The batch lives until the function returns, so it spans both changes below.
    const auto write = user.Batch();  // the badge's flag and the switch: one write
    // Only the first click gets here. The menu has a badge of its own for this flag, so it is
    // refreshed separately from this panel.
    if (!user.clicked_Skip()) {
        user.SetIsClickedSkip(true);
        Scene_Main::Required().Menu().RefreshView();
    }
    user.SetIsMakeCompleteSkip(!user.isMakeCompleteSkip());
    RefreshView();
}

// The tapped node's name is the language to set. The refresh afterwards moves the selection mark
// to it.
void UI_Setting::OnClick_Langauge(engine::Node& obj) {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    LanguageManager::Required().SetLanguage(obj.Name());
    RefreshView();
}

void UI_Setting::OnClick_Facebook() {
    FacebookManager::OpenFacebookPage();
}

// Switching the node off leads to OnDisable, which takes the back key handler away.
void UI_Setting::OnClick_Close() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    GetNode().SetActive(false);
}

}  // namespace bunstack
