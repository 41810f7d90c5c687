#include "menus/ui_menu.hpp"

#include "data/user_data.hpp"
#include "engine/node.hpp"
#include "flow/backkey_manager.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "menus/scene_main.hpp"
#include "services/ads_manager.hpp"
#include "services/game_center.hpp"
#include "services/main_ads_helper.hpp"
#include "sound/sound_manager.hpp"

namespace bunstack {

namespace {

void PlayClick() {
    if (SoundManager* sound = SoundManager::instance()) sound->Play(EFFECT_ID::BUTTON_CLICK);
}

void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
    if (engine::Node* target = node.Get()) target->SetActive(shown);
}

// Switches on one of the lobby's panels; true when the lobby has it.
bool OpenPanel(engine::Ref<engine::Node> Scene_Main::*panel) {
    Scene_Main* lobby = Scene_Main::instance();
    engine::Node* node = lobby ? (lobby->*panel).Get() : nullptr;
    if (!node) return false;
    node->SetActive(true);
    return true;
}

void AskForInterstitialAfterPanel() {
    if (GM* gm = GM::instance()) gm->isMainAdsPopup = true;
}

}  // namespace

void UI_Menu::OnEnable() {
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RegisterBackkeyCallback(Callback::Of<&UI_Menu::OnClick_Close>(this));
    RefreshView();
}

void UI_Menu::OnDisable() {
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RemoveBackkeyCallback(Callback::Of<&UI_Menu::OnClick_Close>(this));
    if (Scene_Main* lobby = Scene_Main::instance()) lobby->RefreshView();
    // The flag stays up: only the lobby's start clears it.
    const GM* gm = GM::instance();
    if (!gm || !gm->isMainAdsPopup) return;
    if (AdsManager* ads = AdsManager::instance())
        if (MainAdsHelper* main = ads->mainAds.Get()) main->ShowInterstitial();
}

void UI_Menu::RefreshView() {
    UserData* user = UserData::instance();
    if (!user) return;
    SetShown(_newBestBurger, !user->replayBestBurger().isReplayed);
    SetShown(_newMyBurger, user->new_MyBurger());
    SetShown(_newFoodBook, user->new_FoodBook());
    SetShown(_newSkip, !user->clicked_Skip());
}

void UI_Menu::OnClick_Close() {
    PlayClick();
    GetNode().SetActive(false);
}

void UI_Menu::OnClick_BestBurger() {
    UserData* user = UserData::instance();
    if (!user || user->bestScore() < 1) return;  // nothing to replay yet, not even a click
    PlayClick();
    user->Set_Replayed_BestBurger();
    RefreshView();
    if (GM* gm = GM::instance()) gm->mode = PlayMode::BestBurgerView;
    if (SceneManager* flow = SceneManager::instance()) flow->LoadScene(SceneName::MakeComplete);
    StartSequence("Loading_BestBurger", Loading_BestBurger());
    AskForInterstitialAfterPanel();
}

engine::Sequence UI_Menu::Loading_BestBurger() {
    co_await engine::EndOfFrame();
    co_await engine::Until{[this] {
                               const UserData* user = UserData::instance();
                               return user && _showcasePlay &&
                                      _showcasePlay(user->mSaveData.mReplayBestBurger);
                           },
                           SHOWCASE_POLL_SECONDS};
}

void UI_Menu::OnClick_MyBurger() {
    PlayClick();
    if (!Scene_Main::IsMakeMyBurgerUnlocked()) {
        Scene_Main::OpenUnlockGuide();
        return;
    }
    if (OpenPanel(&Scene_Main::_uiListOfMyBurger)) AskForInterstitialAfterPanel();
}

void UI_Menu::OnClick_FoodBook() {
    PlayClick();
    if (OpenPanel(&Scene_Main::_uiFoodBook)) AskForInterstitialAfterPanel();
}

void UI_Menu::OnClick_LeaderBoard() {
    PlayClick();
    if (GameCenter* services = GameCenter::instance()) services->ShowBoard();
}

void UI_Menu::OnClick_Achivment() {
    PlayClick();
    if (GameCenter* services = GameCenter::instance()) services->ShowAchiv();
}

void UI_Menu::OnClick_Setting() {
    PlayClick();
    OpenPanel(&Scene_Main::_uiSetting);
}

}  // namespace bunstack
