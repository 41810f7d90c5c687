/*
 * Runs the lobby: fills it from the player's profile, sends taps on to other scenes or panels, and
 * keeps the backdrop scene loaded while the lobby is enabled. OnEnable sets the play mode and
 * loads the backdrop, OnDisable unloads it, and Start draws the view and then deals with a pending
 * interstitial. RefreshView reads the profile only when called, so whoever changes coins or flags
 * while the lobby is up has to call it again.
 */
#include "menus/scene_main.hpp"

#include "core/text_keys.hpp"
#include "data/hard_data.hpp"
#include "data/user_data.hpp"
#include "engine/localization.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/world.hpp"
#include "flow/boot_guard.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "menus/ui_menu.hpp"
#include "menus/ui_popup.hpp"
#include "services/ads_manager.hpp"
#include "services/main_ads_helper.hpp"
#include "sound/play_effect.hpp"

#include <string>

namespace bunstack {

namespace {

constexpr engine::Color kUnlockedColor{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

bool Scene_Main::isFullSummon() {
    return UserData::Required().OwnsEveryCharacter();
}

bool Scene_Main::IsMakeMyBurgerUnlocked() {
    return UserData::Required().bestScore() >= HardData::unlockMyBurgerScore;
}

// Static, so it has no component of its own to reach the services through; it borrows the popup's
// world for the localized text.
void Scene_Main::OpenUnlockGuide() {
    UI_Popup& popup = UI_Popup::Required();
    popup.Open(popup.GetWorld().GetServices().GetLocalization().Get(text_keys::kCommentUnlockGuide), {});
}

UI_Menu& Scene_Main::Menu() const {
    return *_uiMenu->GetComponent<UI_Menu>();
}

void Scene_Main::Awake() {
    BootGuard::Check(*this);
    RequireWiring(*this);
    RegisterOrDestroy(*this);
}

// _uiListOfMyBurger has no entry here because the lobby may be built without it. The UI_Menu entry
// tests _uiMenu first, so an unset reference is not dereferenced; Menu() relies on both being
// there.
void Scene_Main::CheckWiring() const {
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_uiMenu))
        .Need("_uiMenu's UI_Menu", _uiMenu && _uiMenu->GetComponent<UI_Menu>())
        .Need(BUNSTACK_WIRED(_uiSetting))
        .Need(BUNSTACK_WIRED(_uiFoodBook))
        .Need(BUNSTACK_WIRED(_disableMakeMyBurgerIcon))
        .Need(BUNSTACK_WIRED(_enableMakeMyBurgerIcon))
        .Need(BUNSTACK_WIRED(_buttonMakeMyBurger))
        .Need(BUNSTACK_WIRED(_newMakeMyBurger))
        .Need(BUNSTACK_WIRED(_newCharacter))
        .Need(BUNSTACK_WIRED(_newMenu))
        .Need(BUNSTACK_WIRED(_coin))
        .Need(BUNSTACK_WIRED(_backOf_BurgerDrops))
        .Done();
}

void Scene_Main::OnEnable() {
    if (GM* gm = GM::instance()) gm->mode = PlayMode::Main;
    if (SceneManager* flow = SceneManager::instance()) flow->LoadScene(SceneName::BurgerDrops);
}

void Scene_Main::OnDisable() {
    if (SceneManager* flow = SceneManager::instance()) flow->UnloadScene(SceneName::BurgerDrops);
}

void Scene_Main::Start() {
    RefreshView();
    GM* gm = GM::instance();
    if (!gm || !gm->isMainAdsPopup) return;
    if (AdsManager* ads = AdsManager::instance())
        if (MainAdsHelper* main = ads->mainAds.Get()) main->ShowInterstitial();
    // Cleared even when no ads manager or helper was found, so one request lasts for one lobby
    // start.
    gm->isMainAdsPopup = false;
}

void Scene_Main::RefreshView() {
    UserData* user = UserData::instance();
    if (!user) return;  // opened without the boot scene, which is on its way
    _coin->SetText(std::to_string(user->coin()));

    _newCharacter->SetActive(user->coin() >= HardData::gotchaCoin() && !isFullSummon());

    const bool unlocked = IsMakeMyBurgerUnlocked();
    // Being locked changes only the button's colour here; it can still call its handler, which is
    // why OnClick_MakeMyBurger tests the score again.
    _buttonMakeMyBurger->SetColor(engine::Button::State::Normal,
                                  unlocked ? kUnlockedColor : GM::Required()._disableColor);
    _disableMakeMyBurgerIcon->SetActive(!unlocked);
    _enableMakeMyBurgerIcon->SetActive(unlocked);
    // Shown from the unlock until the first click, which sets the profile's flag.
    _newMakeMyBurger->SetActive(unlocked && !user->clicked_MakeMyBurger());

    _newMenu->SetActive(!user->replayBestBurger().isReplayed || user->new_FoodBook() ||
                        user->new_MyBurger() || !user->clicked_Skip());
}

void Scene_Main::OnClick_Play() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    GM::Required().mode = PlayMode::Play;
    SceneManager::Required().LoadMenu(SceneName::Play);
}

void Scene_Main::OnClick_Menu() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    _uiMenu->SetActive(true);
}

void Scene_Main::OnClick_MakeMyBurger() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    if (!IsMakeMyBurgerUnlocked()) {
        OpenUnlockGuide();
        return;
    }
    UserData& user = UserData::Required();
    // Written on the first click only; later clicks leave the profile alone.
    if (!user.clicked_MakeMyBurger()) user.SetClicked_MakeMyBurger(true);
    GM::Required().mode = PlayMode::MakeMyBurger;
    SceneManager::Required().LoadMenu(SceneName::MakeMyBurger);
}

void Scene_Main::OnClick_Character() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    SceneManager::Required().LoadMenu(SceneName::Character);
}

}  // namespace bunstack
