/*
 * Runs the game over screen from settling the score to leaving. Start calls Settle, which takes
 * the score from GM, updates the player's records inside one batch, fills the labels and bars, and
 * then turns to the rating popup or an interstitial. Later input arrives through button and popup
 * callbacks, while the rating question and its thanks run as timed sequences. Messages share one
 * UI_Popup, so an answered question is closed before the next message opens. CheckWiring covers
 * the labels, blinks and totals that other methods use without a check.
 */
#include "results/scene_game_over.hpp"

#include "characters/character_animation_helper.hpp"
#include "core/text_keys.hpp"
#include "data/hard_data.hpp"
#include "data/saturating.hpp"
#include "data/user_data.hpp"
#include "engine/localization.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "engine/ui/label.hpp"
#include "engine/world.hpp"
#include "flow/backkey_manager.hpp"
#include "flow/boot_guard.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "menus/ui_popup.hpp"
#include "results/frame_color_label.hpp"
#include "services/ads_manager.hpp"
#include "services/game_center.hpp"
#include "services/main_ads_helper.hpp"
#include "services/rate_manager.hpp"
#include "sound/play_effect.hpp"

#include <optional>
#include <string>

namespace bunstack {

namespace {

FrameColor_Label* BlinkOf(const engine::Label& label) {
    return label.GetNode().GetComponent<FrameColor_Label>();
}

// Only the first child is looked at, so the total has to be the first thing added to a bar. Gives
// null for a bar with no children or a first child without a label.
engine::Label* TotalOf(const engine::Node& bar) {
    return bar.Children().empty() ? nullptr : bar.Children().front()->GetComponent<engine::Label>();
}

void OpenMenu(SceneName name) {
    SceneManager::Required().LoadMenu(name);
}

void ClosePopup() {
    UI_Popup::Required().OnClose();
}

}  // namespace

void Scene_GameOver::Awake() {
    BootGuard::Check(*this);
    RequireWiring(*this);
    RegisterOrDestroy(*this);
}

void Scene_GameOver::CheckWiring() const {
    // The derived entries test the reference before following it, so an unwired label or bar is
    // reported as missing instead of being dereferenced.
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_character))
        .Need(BUNSTACK_WIRED(_best))
        .Need("_best's blink", _best && BlinkOf(*_best))
        .Need(BUNSTACK_WIRED(_bestScore))
        .Need("_bestScore's blink", _bestScore && BlinkOf(*_bestScore))
        .Need(BUNSTACK_WIRED(_bestNew))
        .Need(BUNSTACK_WIRED(_score))
        .Need(BUNSTACK_WIRED(_getCoinBar))
        .Need("_getCoinBar's total", _getCoinBar && TotalOf(*_getCoinBar))
        .Need(BUNSTACK_WIRED(_getCoinAdsBar))
        .Need("_getCoinAdsBar's total", _getCoinAdsBar && TotalOf(*_getCoinAdsBar))
        .Need(BUNSTACK_WIRED(_getCoinRateBar))
        .Need(BUNSTACK_WIRED(_newCharacter))
        .Need(BUNSTACK_WIRED(_newMenu))
        .Need(BUNSTACK_WIRED(_rateButton))
        .Need(BUNSTACK_WIRED(_adsButton))
        .Done();
}

void Scene_GameOver::OnEnable() {
    if (GM* gm = GM::instance()) gm->mode = PlayMode::GameOver;
    // The falling burgers are a scene of their own, loaded and unloaded together with this screen
    // being enabled and disabled.
    if (SceneManager* flow = SceneManager::instance()) flow->LoadScene(SceneName::BurgerDrops);
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RegisterBackkeyCallback(Callback::Of<&Scene_GameOver::OnClick_Home>(this));
}

void Scene_GameOver::OnDisable() {
    if (SceneManager* flow = SceneManager::instance()) flow->UnloadScene(SceneName::BurgerDrops);
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RemoveBackkeyCallback(Callback::Of<&Scene_GameOver::OnClick_Home>(this));
}

void Scene_GameOver::Start() {
    Settle();
}

void Scene_GameOver::Settle() {
    // Comes before the early return below, so this report does not depend on the player data or
    // tables being there.
    if (GameCenter* center = GameCenter::instance())
        center->CheckAndReportAchived(GameCenter::Achievement::FoodBook);

    const GM* gm = GM::instance();
    UserData* user = UserData::instance();
    const HardData* tables = HardData::instance();
    if (!gm || !user || !tables) return;  // outside a booted game: the boot guard starts over

    // The best score with its burger, the played character and the rating
    // count: what a game's end changes reaches the disk in one write.
    std::optional<engine::PrefsBatch> write(user->Batch());
    // The play scene counts the burger in progress, which the time-out left unfinished.
    mScore = gm->playScore - 1;
    // Has to run before bestScore() is read for the label, so that a new record is the number
    // shown. Its result also decides whether the burger is kept and whether the record caption and
    // both blinks are on.
    const bool isNew = user->Renew_BestScore(mScore);
    if (isNew) user->Register_BestBurger(mScore, gm->burger);

    // Reaching maxScore exactly already counts as a win.
    _character->_status =
        mScore < HardData::maxScore ? CHARACTER_ANIMATION_STATUS::lose : CHARACTER_ANIMATION_STATUS::win;
    _character->SetCharacter(user->nowCharacter());

    _bestScore->SetText(std::to_string(user->bestScore()));
    PlaceBest();
    _score->SetText(std::to_string(mScore));

    const int total = tables->GetTotalCoin_GameOver(mScore);
    user->SetNowChPlayed();
    ShowCoinTotal(total);

    _bestNew->SetActive(isNew);
    BlinkOf(*_best)->SetEnabled(isNew);
    BlinkOf(*_bestScore)->SetEnabled(isNew);
    RefreshBadges();

    RateManager::SetRateCount(SaturatingAdd(RateManager::rateCount(), 1));
    // Ends the batch here rather than at the end of the method, so it does not stay open while the
    // popup sequence or the ad is started.
    write.reset();
    // One or the other: a game that brings up the rating question shows no interstitial.
    if (RateManager::showRatePopup()) {
        StartSequence(RatePopupSequence());
    } else if (AdsManager* ads = AdsManager::instance()) {
        if (MainAdsHelper* main = ads->mainAds.Get()) main->ShowInterstitial();
    }
}

// The caption and the number sit side by side, centred as a pair.
void Scene_GameOver::PlaceBest() {
    engine::Label& best = *_best;
    engine::Label& number = *_bestScore;
    // Both labels must be fitted to their current text first, because the widths read below place
    // them.
    best.SizeToText();
    number.SizeToText();
    const float w1 = best.Size().x;
    const float w2 = number.Size().x;
    // Widths 100 and 84 with the gap of 16 make 200: the caption starts at -100 and the number at
    // 16, ending at 100. This counts on both labels being left-aligned, so that x is the left
    // edge.
    const float left = -(w1 + BEST_GAP + w2) * 0.5f;
    best.GetNode().position.x = left;
    best.GetNode().position.z = 0.0f;
    number.GetNode().position.x = left + w1 + BEST_GAP;
    number.GetNode().position.z = 0.0f;
}

// Shows one of two bars, the narrower one when a video offer is ready, and writes the total only
// to that one. The rate bar is hidden in both cases.
void Scene_GameOver::ShowCoinTotal(int total) {
    const bool offer = GM::Required().isDropAdsReady();
    _getCoinBar->SetActive(!offer);
    _getCoinAdsBar->SetActive(offer);
    // Only ever switched on here; the layout leaves the button hidden, so without an offer it
    // stays so.
    if (offer) _adsButton->SetActive(true);
    _getCoinRateBar->SetActive(false);
    TotalOf(offer ? *_getCoinAdsBar : *_getCoinBar)->SetText(std::to_string(total));
}

void Scene_GameOver::RefreshBadges() {
    UserData& user = UserData::Required();
    // Having exactly the price is enough to light the badge.
    _newCharacter->SetActive(user.coin() >= HardData::gotchaCoin());
    _newMenu->SetActive(!user.replayBestBurger().isReplayed || user.new_FoodBook() || user.new_MyBurger());
}

engine::Sequence Scene_GameOver::RatePopupSequence() {
    co_await engine::Seconds(RATE_POPUP_WAIT);
    // The empty last argument is where OnClick_Ads passes its refusal handler; here a refusal runs
    // nothing of this screen's.
    UI_Popup::Required().OpenWithOkButton(
        GetWorld().GetServices().GetLocalization().Get(text_keys::kCommentRate),
        Callback::Of<&Scene_GameOver::RatePopupOpenOk>(this), {});
}

void Scene_GameOver::RatePopupOpenOk() {
    RateManager::Open();
    ClosePopup();
    // The thanks wait RATE_POPUP_WAIT again, so they do not replace the question at once.
    StartSequence(RatedMessageSequence());
}

engine::Sequence Scene_GameOver::RatedMessageSequence() {
    co_await engine::Seconds(RATE_POPUP_WAIT);
    UI_Popup::Required().Open(GetWorld().GetServices().GetLocalization().Get(text_keys::kCommentRated), {});
}

void Scene_GameOver::OnClick_Home() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    OpenMenu(SceneName::Main);
}

void Scene_GameOver::OnClick_Play() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    // OnEnable set the mode to GameOver; it is put back before the play scene is loaded.
    GM::Required().mode = PlayMode::Play;
    OpenMenu(SceneName::Play);
}

void Scene_GameOver::OnClick_Character() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    OpenMenu(SceneName::Character);
}

void Scene_GameOver::OnClick_Rate() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    RateManager::Open();
    _rateButton->SetActive(false);
}

// The amount named in the offer comes from getAdsCoin, the same source AdsResultTrueCallback pays
// from.
void Scene_GameOver::OnClick_Ads() {
    const std::string offer =
        GetWorld().GetServices().GetLocalization().Format(text_keys::kCommentAdsPlay, HardData::getAdsCoin());
    UI_Popup::Required().OpenWithOkButton(offer, Callback::Of<&Scene_GameOver::Callback_Ads_Yes>(this),
                                          Callback::Of<&Scene_GameOver::Callback_Ads_No>(this));
}

void Scene_GameOver::Callback_Ads_No() {
    ClosePopup();
}

void Scene_GameOver::Callback_Ads_Yes() {
    AdsManager* ads = AdsManager::instance();
    // With no ads manager the result is Fail_NoMovie, so the player gets the same notice as when
    // no video can be played.
    const AdsManager::VideoAdsResult result =
        ads ? ads->PlayVideoAd(Callback::Of<&Scene_GameOver::AdsResultTrueCallback>(this))
            : AdsManager::VideoAdsResult::Fail_NoMovie;
    if (result == AdsManager::VideoAdsResult::Success) return;  // the reward notice comes later
    ClosePopup();
    UI_Popup::Required().Open(GetWorld().GetServices().GetLocalization().Get(text_keys::kCommentNoAds), {});
}

void Scene_GameOver::AdsResultTrueCallback() {
    _adsButton->SetActive(false);
    ClosePopup();
    GM::Required().SetDropAdsTimer(0.0f);
    // Read once, so the coins added and the amount in the message agree.
    const int reward = HardData::getAdsCoin();
    UserData::Required().AddCoin(reward);
    UI_Popup::Required().Open(
        GetWorld().GetServices().GetLocalization().Format(text_keys::kCommentAdsReward, reward), {});
}

void Scene_GameOver::SetActive(bool isActive) {
    // Acts on the node that holds this component, which the layout makes the root of the screen,
    // so everything below it goes too.
    GetNode().SetActive(isActive);
}

}  // namespace bunstack
