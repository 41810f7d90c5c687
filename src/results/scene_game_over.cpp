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
#include "sound/sound_manager.hpp"

#include <optional>
#include <string>

namespace bunstack {

namespace {

void PlayClick() {
    if (SoundManager* sound = SoundManager::instance()) sound->Play(EFFECT_ID::BUTTON_CLICK);
}

void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
    if (engine::Node* target = node.Get()) target->SetActive(shown);
}

void SetBlinking(const engine::Ref<engine::Label>& label, bool on) {
    if (engine::Label* widget = label.Get())
        if (auto* blink = widget->GetNode().GetComponent<FrameColor_Label>()) blink->SetEnabled(on);
}

void OpenMenu(SceneName name) {
    if (SceneManager* flow = SceneManager::instance()) flow->LoadMenu(name);
}

void ClosePopup() {
    if (UI_Popup* popup = UI_Popup::instance()) popup->OnClose();
}

}  // namespace

void Scene_GameOver::Awake() {
    BootGuard::Check(*this);
    RegisterOrDestroy(*this);
}

void Scene_GameOver::OnEnable() {
    if (GM* gm = GM::instance()) gm->mode = PlayMode::GameOver;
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
    const bool isNew = user->Renew_BestScore(mScore);
    if (isNew) user->Register_BestBurger(mScore, gm->burger);

    if (CharacterAnimationHelper* character = _character.Get()) {
        character->_status =
            mScore < HardData::maxScore ? CHARACTER_ANIMATION_STATUS::lose : CHARACTER_ANIMATION_STATUS::win;
        character->SetCharacter(user->nowCharacter());
    }

    if (engine::Label* best = _bestScore.Get()) best->SetText(std::to_string(user->bestScore()));
    PlaceBest();
    if (engine::Label* score = _score.Get()) score->SetText(std::to_string(mScore));

    const int total = tables->GetTotalCoin_GameOver(mScore);
    user->SetNowChPlayed();
    ShowCoinTotal(total);

    SetShown(_bestNew, isNew);
    SetBlinking(_best, isNew);
    SetBlinking(_bestScore, isNew);
    RefreshBadges();

    RateManager::SetRateCount(SaturatingAdd(RateManager::rateCount(), 1));
    write.reset();
    if (RateManager::showRatePopup()) {
        StartSequence(RatePopupSequence());
    } else if (AdsManager* ads = AdsManager::instance()) {
        if (MainAdsHelper* main = ads->mainAds.Get()) main->ShowInterstitial();
    }
}

// The caption and the number sit side by side, centred as a pair.
void Scene_GameOver::PlaceBest() {
    engine::Label* best = _best.Get();
    engine::Label* number = _bestScore.Get();
    if (!best || !number) return;
    best->SizeToText();
    number->SizeToText();
    const float w1 = best->Size().x;
    const float w2 = number->Size().x;
    const float left = -(w1 + BEST_GAP + w2) * 0.5f;
    best->GetNode().position.x = left;
    best->GetNode().position.z = 0.0f;
    number->GetNode().position.x = left + w1 + BEST_GAP;
    number->GetNode().position.z = 0.0f;
}

void Scene_GameOver::ShowCoinTotal(int total) {
    const GM* gm = GM::instance();
    const bool offer = gm && gm->isDropAdsReady();
    SetShown(_getCoinBar, !offer);
    SetShown(_getCoinAdsBar, offer);
    if (offer) SetShown(_adsButton, true);
    SetShown(_getCoinRateBar, false);

    engine::Node* bar = offer ? _getCoinAdsBar.Get() : _getCoinBar.Get();
    if (!bar || bar->Children().empty()) return;
    if (auto* label = bar->Children().front()->GetComponent<engine::Label>())
        label->SetText(std::to_string(total));
}

void Scene_GameOver::RefreshBadges() {
    UserData* user = UserData::instance();
    if (!user) return;
    SetShown(_newCharacter, user->coin() >= HardData::gotchaCoin());
    SetShown(_newMenu, !user->replayBestBurger().isReplayed || user->new_FoodBook() || user->new_MyBurger());
}

engine::Sequence Scene_GameOver::RatePopupSequence() {
    co_await engine::Seconds(RATE_POPUP_WAIT);
    UI_Popup* popup = UI_Popup::instance();
    if (!popup) co_return;
    popup->OpenWithOkButton(GetWorld().GetServices().GetLocalization().Get(text_keys::kCommentRate),
                            Callback::Of<&Scene_GameOver::RatePopupOpenOk>(this), {});
}

void Scene_GameOver::RatePopupOpenOk() {
    RateManager::Open();
    ClosePopup();
    StartSequence(RatedMessageSequence());
}

engine::Sequence Scene_GameOver::RatedMessageSequence() {
    co_await engine::Seconds(RATE_POPUP_WAIT);
    if (UI_Popup* popup = UI_Popup::instance())
        popup->Open(GetWorld().GetServices().GetLocalization().Get(text_keys::kCommentRated), {});
}

void Scene_GameOver::OnClick_Home() {
    PlayClick();
    OpenMenu(SceneName::Main);
}

void Scene_GameOver::OnClick_Play() {
    PlayClick();
    if (GM* gm = GM::instance()) gm->mode = PlayMode::Play;
    OpenMenu(SceneName::Play);
}

void Scene_GameOver::OnClick_Character() {
    PlayClick();
    OpenMenu(SceneName::Character);
}

void Scene_GameOver::OnClick_Rate() {
    PlayClick();
    RateManager::Open();
    SetShown(_rateButton, false);
}

void Scene_GameOver::OnClick_Ads() {
    UI_Popup* popup = UI_Popup::instance();
    if (!popup) return;
    const std::string offer =
        GetWorld().GetServices().GetLocalization().Format(text_keys::kCommentAdsPlay, HardData::getAdsCoin());
    popup->OpenWithOkButton(offer, Callback::Of<&Scene_GameOver::Callback_Ads_Yes>(this),
                            Callback::Of<&Scene_GameOver::Callback_Ads_No>(this));
}

void Scene_GameOver::Callback_Ads_No() {
    ClosePopup();
}

void Scene_GameOver::Callback_Ads_Yes() {
    AdsManager* ads = AdsManager::instance();
    const AdsManager::VideoAdsResult result =
        ads ? ads->PlayVideoAd(Callback::Of<&Scene_GameOver::AdsResultTrueCallback>(this))
            : AdsManager::VideoAdsResult::Fail_NoMovie;
    if (result == AdsManager::VideoAdsResult::Success) return;  // the reward notice comes later
    ClosePopup();
    if (UI_Popup* popup = UI_Popup::instance())
        popup->Open(GetWorld().GetServices().GetLocalization().Get(text_keys::kCommentNoAds), {});
}

void Scene_GameOver::AdsResultTrueCallback() {
    SetShown(_adsButton, false);
    ClosePopup();
    if (GM* gm = GM::instance()) gm->SetDropAdsTimer(0.0f);
    const int reward = HardData::getAdsCoin();
    if (UserData* user = UserData::instance()) user->AddCoin(reward);
    if (UI_Popup* popup = UI_Popup::instance())
        popup->Open(GetWorld().GetServices().GetLocalization().Format(text_keys::kCommentAdsReward, reward),
                    {});
}

void Scene_GameOver::SetActive(bool isActive) {
    GetNode().SetActive(isActive);
}

}  // namespace bunstack
