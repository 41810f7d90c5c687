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
#include "sound/sound_manager.hpp"

#include <string>

namespace bunstack {

namespace {

constexpr engine::Color kUnlockedColor{1.0f, 1.0f, 1.0f, 1.0f};

void PlayClick() {
    if (SoundManager* sound = SoundManager::instance()) sound->Play(EFFECT_ID::BUTTON_CLICK);
}

void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
    if (engine::Node* target = node.Get()) target->SetActive(shown);
}

}  // namespace

bool Scene_Main::isFullSummon() {
    const UserData* user = UserData::instance();
    if (!user) return false;
    for (int id = 0; id < UserData::CHARACTER_MAX; ++id)
        if (!user->IsChUnlocked(id)) return false;
    return true;
}

bool Scene_Main::IsMakeMyBurgerUnlocked() {
    const UserData* user = UserData::instance();
    return user && user->bestScore() >= HardData::unlockMyBurgerScore;
}

void Scene_Main::OpenUnlockGuide() {
    UI_Popup* popup = UI_Popup::instance();
    if (!popup) return;
    popup->Open(popup->GetWorld().GetServices().GetLocalization().Get(text_keys::kCommentUnlockGuide), {});
}

UI_Menu* Scene_Main::Menu() const {
    engine::Node* menu = _uiMenu.Get();
    return menu ? menu->GetComponent<UI_Menu>() : nullptr;
}

void Scene_Main::Awake() {
    BootGuard::Check(*this);
    RegisterOrDestroy(*this);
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
    gm->isMainAdsPopup = false;
}

void Scene_Main::RefreshView() {
    UserData* user = UserData::instance();
    if (!user) return;
    if (engine::Label* coin = _coin.Get()) coin->SetText(std::to_string(user->coin()));

    SetShown(_newCharacter, user->coin() >= HardData::gotchaCoin() && !isFullSummon());

    const bool unlocked = IsMakeMyBurgerUnlocked();
    if (engine::Button* editor = _buttonMakeMyBurger.Get()) {
        const GM* gm = GM::instance();
        editor->SetColor(engine::Button::State::Normal, unlocked || !gm ? kUnlockedColor : gm->_disableColor);
    }
    SetShown(_disableMakeMyBurgerIcon, !unlocked);
    SetShown(_enableMakeMyBurgerIcon, unlocked);
    SetShown(_newMakeMyBurger, unlocked && !user->clicked_MakeMyBurger());

    SetShown(_newMenu, !user->replayBestBurger().isReplayed || user->new_FoodBook() || user->new_MyBurger() ||
                           !user->clicked_Skip());
}

void Scene_Main::OnClick_Play() {
    PlayClick();
    if (GM* gm = GM::instance()) gm->mode = PlayMode::Play;
    if (SceneManager* flow = SceneManager::instance()) flow->LoadMenu(SceneName::Play);
}

void Scene_Main::OnClick_Menu() {
    PlayClick();
    SetShown(_uiMenu, true);
}

void Scene_Main::OnClick_MakeMyBurger() {
    PlayClick();
    if (!IsMakeMyBurgerUnlocked()) {
        OpenUnlockGuide();
        return;
    }
    if (UserData* user = UserData::instance(); user && !user->clicked_MakeMyBurger())
        user->SetClicked_MakeMyBurger(true);
    if (GM* gm = GM::instance()) gm->mode = PlayMode::MakeMyBurger;
    if (SceneManager* flow = SceneManager::instance()) flow->LoadMenu(SceneName::MakeMyBurger);
}

void Scene_Main::OnClick_Character() {
    PlayClick();
    if (SceneManager* flow = SceneManager::instance()) flow->LoadMenu(SceneName::Character);
}

}  // namespace bunstack
