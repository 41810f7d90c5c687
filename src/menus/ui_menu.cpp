/*
 * Runs the lobby's menu: its buttons open other lobby panels, start the best burger replay or call
 * the game services. The badges are read from UserData when the menu is enabled and again whenever
 * RefreshView is called. Opening the burger list or the food book, or starting a replay, raises a
 * flag in GM, and OnDisable reads that flag to decide whether to ask for an interstitial ad.
 */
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
#include "sound/play_effect.hpp"

namespace bunstack {

namespace {

// Switches on one of the lobby's panels; true when the lobby has it (the
// saved burger list may be missing).
bool OpenPanel(engine::Ref<engine::Node> Scene_Main::*panel) {
    // The member pointer picks which of the lobby's panel references to open, so one function
    // serves them all.
    engine::Node* node = (Scene_Main::Required().*panel).Get();
    if (!node) return false;
    node->SetActive(true);
    return true;
}

// Shows nothing by itself: the ad is asked for when the menu is next disabled.
void AskForInterstitialAfterPanel() {
    GM::Required().isMainAdsPopup = true;
}

}  // namespace

void UI_Menu::Awake() {
    RequireWiring(*this);
}

void UI_Menu::CheckWiring() const {
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_newBestBurger))
        .Need(BUNSTACK_WIRED(_newMyBurger))
        .Need(BUNSTACK_WIRED(_newFoodBook))
        .Need(BUNSTACK_WIRED(_newSkip))
        .Done();
}

void UI_Menu::OnEnable() {
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RegisterBackkeyCallback(Callback::Of<&UI_Menu::OnClick_Close>(this));
    RefreshView();
}

// Each manager is fetched with instance() and tested, so disabling also works when one of them no
// longer exists.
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
    UserData& user = UserData::Required();
    _newBestBurger->SetActive(!user.replayBestBurger().isReplayed);
    _newMyBurger->SetActive(user.new_MyBurger());
    _newFoodBook->SetActive(user.new_FoodBook());
    _newSkip->SetActive(!user.clicked_Skip());
}

void UI_Menu::OnClick_Close() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    GetNode().SetActive(false);
}

void UI_Menu::OnClick_BestBurger() {
    UserData& user = UserData::Required();
    if (user.bestScore() < 1) return;  // nothing to replay yet, not even a click
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    // Marked before RefreshView, which would otherwise leave the badge on.
    user.Set_Replayed_BestBurger();
    RefreshView();
    GM::Required().mode = PlayMode::BestBurgerView;
    SceneManager::Required().LoadScene(SceneName::MakeComplete);
    StartSequence("Loading_BestBurger", Loading_BestBurger());
    AskForInterstitialAfterPanel();
}

// Waits out the current frame, then offers the saved burger to the showcase every 0.02 seconds
// until it accepts. An empty _showcasePlay counts as not accepted.
engine::Sequence UI_Menu::Loading_BestBurger() {
    co_await engine::EndOfFrame();
    co_await engine::Until{
        [this] { return _showcasePlay && _showcasePlay(UserData::Required().mSaveData.mReplayBestBurger); },
        SHOWCASE_POLL_SECONDS};
}

void UI_Menu::OnClick_MyBurger() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    // While the editor is locked only the guide opens, and the ad flag is left alone.
    if (!Scene_Main::IsMakeMyBurgerUnlocked()) {
        Scene_Main::OpenUnlockGuide();
        return;
    }
    if (OpenPanel(&Scene_Main::_uiListOfMyBurger)) AskForInterstitialAfterPanel();
}

void UI_Menu::OnClick_FoodBook() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    if (OpenPanel(&Scene_Main::_uiFoodBook)) AskForInterstitialAfterPanel();
}

void UI_Menu::OnClick_LeaderBoard() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    if (GameCenter* services = GameCenter::instance()) services->ShowBoard();
}

void UI_Menu::OnClick_Achivment() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    if (GameCenter* services = GameCenter::instance()) services->ShowAchiv();
}

void UI_Menu::OnClick_Setting() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    // The result is dropped on purpose of the flow: visiting the settings does not raise the ad
    // flag.
    OpenPanel(&Scene_Main::_uiSetting);
}

}  // namespace bunstack
