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
#include "sound/sound_manager.hpp"

#include <string>

namespace bunstack {

namespace {

constexpr engine::Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

void PlayClick() {
    if (SoundManager* sound = SoundManager::instance()) sound->Play(EFFECT_ID::BUTTON_CLICK);
}

}  // namespace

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
        engine::Button* button = ref.Get();
        if (!button) continue;
        const bool selected = button->GetNode().Name() == current;
        button->SetColor(engine::Button::State::Normal, selected ? _selectedColor : kOpaqueWhite);
        if (auto* sprite = button->GetNode().GetComponent<engine::Sprite>()) {
            sprite->flipX = selected;
            sprite->flipY = selected;
        }
    }

    if (const UserData* user = UserData::instance()) {
        const bool skip = user->isMakeCompleteSkip();
        if (engine::Label* label = _labelSkip.Get()) label->SetText(std::string(skip ? SKIP_ON : SKIP_OFF));
        if (engine::Sprite* toggle = _toggleSkip.Get())
            toggle->SetSpriteName(std::string(skip ? ui_sprites::kToggleOn : ui_sprites::kToggleOff));
        if (engine::Node* badge = _newSkip.Get()) badge->SetActive(!user->clicked_Skip());
    }

    if (const SoundManager* sound = SoundManager::instance()) {
        if (engine::Slider* slider = _sliderBgm.Get()) slider->SetValueWithoutNotify(sound->bgmVolume());
        if (engine::Slider* slider = _sliderEffect.Get())
            slider->SetValueWithoutNotify(sound->effectVolume());
    }

    if (engine::Label* version = _labelVersion.Get())
        version->SetText(table.Format(text_keys::kSettingsVersion, GameVersion()));
}

void UI_Setting::OnChange_BgmSilder() {
    SoundManager* sound = SoundManager::instance();
    const engine::Slider* slider = _sliderBgm.Get();
    if (sound && slider) sound->SetBgmVolume(slider->Value());
}

void UI_Setting::OnChange_EffectSilder() {
    SoundManager* sound = SoundManager::instance();
    const engine::Slider* slider = _sliderEffect.Get();
    if (sound && slider) sound->SetEffectVolume(slider->Value());
}

void UI_Setting::OnClick_Skip() {
    PlayClick();
    UserData* user = UserData::instance();
    if (!user) return;
    const auto write = user->Batch();  // the badge's flag and the switch: one write
    if (!user->clicked_Skip()) {
        user->SetIsClickedSkip(true);
        if (Scene_Main* lobby = Scene_Main::instance())
            if (UI_Menu* menu = lobby->Menu()) menu->RefreshView();
    }
    user->SetIsMakeCompleteSkip(!user->isMakeCompleteSkip());
    RefreshView();
}

void UI_Setting::OnClick_Langauge(engine::Node& obj) {
    PlayClick();
    if (LanguageManager* language = LanguageManager::instance()) language->SetLanguage(obj.Name());
    RefreshView();
}

void UI_Setting::OnClick_Facebook() {
    FacebookManager::OpenFacebookPage();
}

void UI_Setting::OnClick_Close() {
    PlayClick();
    GetNode().SetActive(false);
}

}  // namespace bunstack
