#include "platform/ads/house_ad_stage.hpp"

#include "engine/node.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/scene.hpp"
#include "engine/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "platform/ads/overlay_widgets.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace platform {

namespace {

constexpr float kCanvasWidth = 720.0f;
constexpr float kCanvasHeight = 1280.0f;
constexpr float kBannerHeight = 100.0f;
constexpr engine::Color kOutline = engine::Color::Hex(0x3B2417);
constexpr engine::Color kDim = engine::Color::Hex(0x2B1A12, 0.9f);

}  // namespace

engine::Ref<HouseAdStage> HouseAdStage::Ensure(engine::World& world, const HouseAdLook& look) {
    engine::Node& root = world.PersistentScene().Root();
    if (engine::Node* existing = root.Find(NODE_NAME)) {
        if (auto* stage = existing->GetComponent<HouseAdStage>()) return stage;
    }
    engine::Node& node = root.AddChild(std::string(NODE_NAME));
    node.AddComponent<engine::Panel>().depth = PANEL_DEPTH;
    return &node.AddComponent<HouseAdStage>(look);
}

HouseAdStage::HouseAdStage(HouseAdLook look) : mLook(std::move(look)) {}

void HouseAdStage::Awake() {
    Build();
}

void HouseAdStage::Build() {
    const OverlayWidgets ui(mLook.skin);
    const HouseAdTexts& texts = mLook.texts;
    engine::Node& root = GetNode();

    // The strip stays at the bottom of every screen and takes the taps that
    // land on it, as a real banner would.
    engine::Node& banner = ui.Group(root, "Banner", {0.0f, -kCanvasHeight * 0.5f + kBannerHeight * 0.5f});
    ui.Fill(banner, "Back", {}, {kCanvasWidth, kBannerHeight}, kOutline, 0).raycastTarget = true;
    ui.Sliced(banner, "Frame", mLook.skin.inner, {}, {kCanvasWidth - 16.0f, kBannerHeight - 16.0f}, 1);
    ui.Picture(banner, "Badge", mLook.badge, {-296.0f, 0.0f}, 3.0f, 2);
    ui.LocalizedText(banner, "Line", texts.banner, {10.0f, 0.0f}, 32, OverlayWidgets::kInk, 2, 460.0f);
    ui.Picture(banner, "Product", mLook.product, {296.0f, 0.0f}, 4.0f, 2);
    banner.SetActive(false);
    mBanner = &banner;

    engine::Node& inter = ui.Group(root, "Interstitial", {});
    ui.Fill(inter, "Dim", {}, {kCanvasWidth, kCanvasHeight}, kDim, 10).raycastTarget = true;
    engine::Node& card =
        ui.Sliced(inter, "Card", mLook.skin.card, {0.0f, 40.0f}, {600.0f, 860.0f}, 11).GetNode();
    engine::Node& title =
        ui.Sliced(card, "Title", mLook.skin.titleBar, {0.0f, 420.0f}, {440.0f, 88.0f}, 12).GetNode();
    ui.LocalizedText(title, "Caption", texts.label, {0.0f, 4.0f}, 32, OverlayWidgets::kCream, 13);
    ui.Picture(card, "Logo", mLook.logo, {0.0f, 250.0f}, 4.0f, 12);
    ui.Picture(card, "Product", mLook.product, {0.0f, 50.0f}, 10.0f, 12);
    ui.LocalizedText(card, "Line", texts.interstitial, {0.0f, -130.0f}, 32, OverlayWidgets::kInk, 12, 480.0f);
    ui.CaptionButton(card, "Close", mLook.skin.primaryButton, texts.close, {0.0f, -310.0f}, {320.0f, 100.0f},
                     12, [this] { OnClick_CloseInterstitial(); });
    inter.SetActive(false);
    mInterstitial = &inter;

    engine::Node& rewarded = ui.Group(root, "Rewarded", {});
    ui.Fill(rewarded, "Dim", {}, {kCanvasWidth, kCanvasHeight}, kDim, 20).raycastTarget = true;
    engine::Node& video =
        ui.Sliced(rewarded, "Card", mLook.skin.card, {0.0f, 40.0f}, {600.0f, 1000.0f}, 21).GetNode();
    engine::Node& ribbon =
        ui.Sliced(video, "Title", mLook.skin.titleBar, {0.0f, 490.0f}, {440.0f, 88.0f}, 22).GetNode();
    ui.LocalizedText(ribbon, "Caption", texts.label, {0.0f, 4.0f}, 32, OverlayWidgets::kCream, 23);
    engine::Node& screen =
        ui.Sliced(video, "Screen", mLook.skin.inner, {0.0f, 230.0f}, {500.0f, 400.0f}, 22).GetNode();
    mProduct = &ui.Picture(screen, "Product", mLook.product, {}, 12.0f, 23).GetNode();
    ui.Picture(screen, "VideoMark", mLook.videoIcon, {200.0f, 150.0f}, 3.0f, 23);
    ui.LocalizedText(video, "Offer", texts.offer, {0.0f, -40.0f}, 32, OverlayWidgets::kInk, 22, 540.0f);
    mCountdown = &ui.Text(video, "Countdown", {0.0f, -140.0f}, 48, OverlayWidgets::kInk, 22);
    engine::Node& gauge =
        ui.Sliced(video, "Progress", mLook.skin.gaugeFrame, {0.0f, -225.0f}, {480.0f, 48.0f}, 22).GetNode();
    engine::Sprite& fill =
        ui.Sliced(gauge, "Fill", mLook.skin.gaugeFill, {-232.0f, 0.0f}, {464.0f, 32.0f}, 23);
    fill.pivot = {0.0f, 0.5f};
    mProgress = &fill;
    mSkip = &ui.CaptionButton(video, "Skip", mLook.skin.secondaryButton, texts.skip, {0.0f, -360.0f},
                              {280.0f, 96.0f}, 22, [this] { OnClick_Skip(); })
                 .GetNode();
    mClose = &ui.CaptionButton(video, "Close", mLook.skin.primaryButton, texts.close, {0.0f, -360.0f},
                               {280.0f, 96.0f}, 22, [this] { OnClick_CloseRewarded(); })
                  .GetNode();
    rewarded.SetActive(false);
    mRewarded = &rewarded;
}

std::shared_ptr<HouseAdLoad> HouseAdStage::StartLoad(const AdsNetworkSettings& settings,
                                                     HouseAdLoad::Done done) {
    const engine::Services& services = GetWorld().GetServices();
    const float low = std::min(settings.minLatencySeconds, settings.maxLatencySeconds);
    const float high = std::max(settings.minLatencySeconds, settings.maxLatencySeconds);
    const float latency = services.random ? services.random->Range(low, high) : (low + high) * 0.5f;
    auto load = std::make_shared<HouseAdLoad>(latency, settings.fill, std::move(done));
    mLoads.push_back(load);
    return load;
}

void HouseAdStage::SetBannerVisible(bool visible) {
    if (mBanner) mBanner->SetActive(visible);
}

bool HouseAdStage::IsBannerVisible() const {
    return mBanner && mBanner->ActiveSelf();
}

bool HouseAdStage::IsCovering() const {
    return (mInterstitial && mInterstitial->ActiveSelf()) || (mRewarded && mRewarded->ActiveSelf());
}

bool HouseAdStage::ShowInterstitial(std::function<void()> closed) {
    if (IsCovering() || !mInterstitial) return false;
    mInterstitialClosed = std::move(closed);
    mInterstitial->SetActive(true);
    return true;
}

bool HouseAdStage::ShowRewarded(float seconds, RewardedListener listener) {
    if (IsCovering() || !mRewarded) return false;
    mRewardedListener = std::move(listener);
    mRewardSeconds = std::max(seconds, 0.0f);
    mRewardLeft = mRewardSeconds;
    mRewardEarned = false;
    mSkip->SetActive(true);
    mClose->SetActive(false);
    ShowCountdown();
    mRewarded->SetActive(true);
    return true;
}

void HouseAdStage::OnClick_CloseInterstitial() {
    if (!mInterstitial || !mInterstitial->ActiveSelf()) return;
    mInterstitial->SetActive(false);
    const std::function<void()> closed = std::move(mInterstitialClosed);
    mInterstitialClosed = nullptr;
    if (closed) closed();
}

void HouseAdStage::OnClick_Skip() {
    if (mRewarded && mRewarded->ActiveSelf()) EndRewarded();
}

void HouseAdStage::OnClick_CloseRewarded() {
    if (mRewarded && mRewarded->ActiveSelf()) EndRewarded();
}

void HouseAdStage::EndRewarded() {
    mRewarded->SetActive(false);
    mRewardLeft = 0.0f;
    const RewardedListener listener = std::move(mRewardedListener);
    mRewardedListener = {};
    if (listener.closed) listener.closed(mRewardEarned);
}

void HouseAdStage::Update(float dt) {
    mClock += dt;
    AdvanceLoads(dt);
    if (mRewarded && mRewarded->ActiveSelf()) AdvanceReward(dt);
}

void HouseAdStage::AdvanceLoads(float dt) {
    const engine::Platform* device = GetWorld().GetServices().platform;
    const bool reachable = !device || device->IsReachable();
    // Listeners may start or drop loads while being told, so work on a copy.
    std::vector<std::shared_ptr<HouseAdLoad>> running;
    running.reserve(mLoads.size());
    for (const auto& weak : mLoads) {
        if (auto load = weak.lock()) running.push_back(std::move(load));
    }
    for (const auto& load : running) load->Advance(dt, reachable);
    std::erase_if(mLoads, [](const std::weak_ptr<HouseAdLoad>& weak) {
        const auto load = weak.lock();
        return !load || load->IsFinished();
    });
}

void HouseAdStage::AdvanceReward(float dt) {
    if (mProduct) {
        // A little bounce, so the "video" is seen to play.
        const float beat = std::sin(mClock * 6.0f);
        mProduct->position.y = 12.0f * beat;
        mProduct->rotation = 4.0f * std::sin(mClock * 3.0f);
    }
    if (mRewardEarned) return;
    mRewardLeft = std::max(mRewardLeft - dt, 0.0f);
    if (mRewardLeft <= 0.0f) {
        mRewardEarned = true;
        mSkip->SetActive(false);
        mClose->SetActive(true);
        ShowCountdown();
        const std::function<void()> earned = mRewardedListener.earned;
        if (earned) earned();
        return;
    }
    ShowCountdown();
}

void HouseAdStage::ShowCountdown() {
    const engine::World& world = GetWorld();
    if (mProgress)
        mProgress->width = 464.0f * (mRewardSeconds > 0.0f ? 1.0f - mRewardLeft / mRewardSeconds : 1.0f);
    if (!mCountdown) return;
    if (mRewardEarned) {
        mCountdown->SetText(OverlayWidgets::Localized(world, mLook.texts.rewardEarned));
        mCountdown->color = OverlayWidgets::kInk;
        return;
    }
    const int seconds = static_cast<int>(std::ceil(mRewardLeft));
    mCountdown->SetText(OverlayWidgets::Formatted(world, mLook.texts.rewardIn, {std::to_string(seconds)}));
}

}  // namespace platform
