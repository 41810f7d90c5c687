/*
 * Draws the house adverts and drives their timing from the frame loop. Awake builds the banner,
 * the interstitial and the rewarded video once, all hidden; the Show methods and SetBannerVisible
 * then only switch nodes on and off. Update first advances the pending loads, then the countdown
 * of a visible video. Only one full-screen advert can be up at a time, and its listener is kept
 * from the Show call until it closes. Listeners may call back into the stage, so state is brought
 * up to date before they run.
 */
#include "platform/ads/house_ad_stage.hpp"

#include "engine/node.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_builders.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/persistent_overlay.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/veil_cover.hpp"
#include "engine/world.hpp"
#include "platform/ads/overlay_card.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace platform {

namespace {

using namespace engine::layout;
using engine::Vec2;

// The banner strip across the bottom of the canvas.
constexpr float kBannerHeight = 100.0f;
// Positions count from the middle of the canvas: half the canvas down and half the strip (50) back
// up puts the strip's lower edge on the canvas's lower edge.
constexpr Vec2 kBannerAt{0.0f, -engine::kCanvasSize.y * 0.5f + kBannerHeight * 0.5f};
constexpr Vec2 kBannerSize{engine::kCanvasSize.x, kBannerHeight};
// Taken off the whole width and height, so the frame stands 8 inside the strip on each side and is
// 84 high.
constexpr float kBannerInset = 16.0f;
constexpr Vec2 kBannerBadgeAt{-296.0f, 0.0f};
constexpr float kBannerBadgeScale = 3.0f;
constexpr Vec2 kBannerLineAt{10.0f, 0.0f};
constexpr float kBannerLineWidth = 460.0f;
constexpr Vec2 kBannerProductAt{296.0f, 0.0f};
constexpr float kBannerProductScale = 4.0f;

constexpr int kFont = 32;
constexpr int kCountdownFont = 48;

// The two full-screen cards over a dimmed screen.
constexpr float kVeilAlpha = 0.9f;
constexpr Vec2 kCardAt{0.0f, 40.0f};
constexpr Vec2 kRibbonSize{440.0f, 88.0f};

// The interstitial: the logo and the product over a line and Close.
constexpr OverlayCardLook kInterstitialCard{.at = kCardAt,
                                            .size = {600.0f, 860.0f},
                                            .ribbonAt = {0.0f, 420.0f},
                                            .ribbonSize = kRibbonSize,
                                            .veilAlpha = kVeilAlpha};
constexpr Vec2 kLogoAt{0.0f, 250.0f};
constexpr float kLogoScale = 4.0f;
constexpr Vec2 kInterstitialProductAt{0.0f, 50.0f};
constexpr float kInterstitialProductScale = 10.0f;
constexpr Vec2 kInterstitialLineAt{0.0f, -130.0f};
constexpr float kInterstitialLineWidth = 480.0f;
constexpr Vec2 kInterstitialCloseAt{0.0f, -310.0f};
constexpr Vec2 kInterstitialCloseSize{320.0f, 100.0f};

// The rewarded video: its screen, the offer, the countdown and its gauge,
// and Skip turning into Close once it has paid.
constexpr OverlayCardLook kRewardedCard{.at = kCardAt,
                                        .size = {600.0f, 1000.0f},
                                        .ribbonAt = {0.0f, 490.0f},
                                        .ribbonSize = kRibbonSize,
                                        .veilAlpha = kVeilAlpha};
constexpr Vec2 kVideoAt{0.0f, 230.0f};
constexpr Vec2 kVideoSize{500.0f, 400.0f};
constexpr float kVideoProductScale = 12.0f;
constexpr Vec2 kVideoMarkAt{200.0f, 150.0f};
constexpr float kVideoMarkScale = 3.0f;
constexpr Vec2 kOfferAt{0.0f, -40.0f};
constexpr float kOfferWidth = 540.0f;
constexpr Vec2 kCountdownAt{0.0f, -140.0f};
constexpr Vec2 kGaugeAt{0.0f, -225.0f};
constexpr Vec2 kGaugeSize{480.0f, 48.0f};
// Leaves a margin of 8 on every side inside the 480 x 48 gauge frame.
constexpr Vec2 kGaugeFillSize{464.0f, 32.0f};
// Shared by Skip and Close, of which only one is active at a time.
constexpr Vec2 kRewardedButtonAt{0.0f, -360.0f};
constexpr Vec2 kRewardedButtonSize{280.0f, 96.0f};
// The product bounces while the "video" plays.
constexpr float kBounceHeight = 12.0f;
constexpr float kBounceSpeed = 6.0f;
constexpr float kSwayDegrees = 4.0f;
constexpr float kSwaySpeed = 3.0f;

}  // namespace

engine::Ref<HouseAdStage> HouseAdStage::Ensure(engine::World& world, const HouseAdLook& look) {
    return engine::EnsurePersistentOverlay<HouseAdStage>(world, NODE_NAME, PANEL_DEPTH, look);
}

HouseAdStage::HouseAdStage(HouseAdLook look) : mLook(std::move(look)) {}

void HouseAdStage::Awake() {
    Build();
}

// Creates all three adverts up front and keeps references to the parts that change later. Depths
// are grouped so that the adverts do not mix: the banner uses 0 to 3, the interstitial starts at
// 10 and the rewarded video at 20.
void HouseAdStage::Build() {
    const OverlaySkin& skin = mLook.skin;
    const engine::Skin pictures{skin.atlas, skin.pixelSize};
    const HouseAdTexts& texts = mLook.texts;
    engine::Node& root = GetNode();

    // The strip stays at the bottom of every screen and takes the taps that
    // land on it, as a real banner would.
    engine::Node& banner = AddNode(root, "Banner", kBannerAt);
    AddPlain(AddNode(banner, "Back", {}), kBannerSize, skin.strip, 0).raycastTarget = true;
    AddSliced(AddNode(banner, "Frame", {}), pictures, skin.inner,
              {kBannerSize.x - kBannerInset, kBannerSize.y - kBannerInset}, 1);
    AddPixelPicture(banner, "Badge", pictures, mLook.badge, kBannerBadgeAt, kBannerBadgeScale, 2);
    AddLocalizedText(banner, "Line", texts.banner, kBannerLineAt, kFont, skin.ink, 2)
        .SetMaxWidth(kBannerLineWidth);
    AddPixelPicture(banner, "Product", pictures, mLook.product, kBannerProductAt, kBannerProductScale, 2);
    // Under a modal the banner dims with the screen, as if the veil covered it too.
    engine::VeilCover& dim = AddNode(banner, "Dim", {}).AddComponent<engine::VeilCover>();
    dim.SetSize(kBannerSize);
    dim.depth = 3;
    banner.SetActive(false);
    mBanner = &banner;

    engine::Node& inter = AddNode(root, "Interstitial", {});
    engine::Node& card = AddOverlayCard(inter, skin, kInterstitialCard, texts.label, 10).card;
    AddPixelPicture(card, "Logo", pictures, mLook.logo, kLogoAt, kLogoScale, 12);
    AddPixelPicture(card, "Product", pictures, mLook.product, kInterstitialProductAt,
                    kInterstitialProductScale, 12);
    AddLocalizedText(card, "Line", texts.interstitial, kInterstitialLineAt, kFont, skin.ink, 12)
        .SetMaxWidth(kInterstitialLineWidth);
    AddOverlayButton(card, "Close", skin, skin.secondaryButton, texts.close, kInterstitialCloseAt,
                     kInterstitialCloseSize, 12, [this] { OnClick_CloseInterstitial(); });
    inter.SetActive(false);
    mInterstitial = &inter;

    engine::Node& rewarded = AddNode(root, "Rewarded", {});
    engine::Node& video = AddOverlayCard(rewarded, skin, kRewardedCard, texts.label, 20).card;
    engine::Node& screen = AddNode(video, "Screen", kVideoAt);
    AddSliced(screen, pictures, skin.inner, kVideoSize, 22);
    // Only this product picture is kept in a field, because AdvanceReward animates it; the ones on
    // the banner and the interstitial stand still.
    mProduct =
        &AddPixelPicture(screen, "Product", pictures, mLook.product, {}, kVideoProductScale, 23).GetNode();
    AddPixelPicture(screen, "VideoMark", pictures, mLook.videoIcon, kVideoMarkAt, kVideoMarkScale, 23);
    AddLocalizedText(video, "Offer", texts.offer, kOfferAt, kFont, skin.ink, 22).SetMaxWidth(kOfferWidth);
    mCountdown = &AddText(video, "Countdown", kCountdownAt, kCountdownFont, skin.ink, 22);
    engine::Node& gauge = AddNode(video, "Progress", kGaugeAt);
    AddSliced(gauge, pictures, skin.gaugeFrame, kGaugeSize, 22);
    // Placed at the gauge's left inner edge, x = -232, and given a left-middle pivot below, so
    // changing the width in ShowCountdown moves only the right end.
    engine::Sprite& fill = AddSliced(AddNode(gauge, "Fill", {-kGaugeFillSize.x / 2, 0.0f}), pictures,
                                     skin.gaugeFill, kGaugeFillSize, 23);
    fill.pivot = {0.0f, 0.5f};
    mProgress = &fill;
    // Skip and Close occupy the same spot. ShowRewarded activates Skip, and AdvanceReward swaps it
    // for Close when the reward is earned.
    mSkip = &AddOverlayButton(video, "Skip", skin, skin.secondaryButton, texts.skip, kRewardedButtonAt,
                              kRewardedButtonSize, 22, [this] { OnClick_Skip(); })
                 .GetNode();
    mClose = &AddOverlayButton(video, "Close", skin, skin.secondaryButton, texts.close, kRewardedButtonAt,
                               kRewardedButtonSize, 22, [this] { OnClick_CloseRewarded(); })
                  .GetNode();
    rewarded.SetActive(false);
    mRewarded = &rewarded;
}

// The caller receives the only lasting owner of the load; the stage keeps a weak pointer, so a
// load whose owner lets go of it simply drops out of the list.
std::shared_ptr<HouseAdLoad> HouseAdStage::StartLoad(const AdsNetworkSettings& settings,
                                                     HouseAdLoad::Done done) {
    const engine::Services& services = GetWorld().GetServices();
    // Sorting the two limits lets a range given the wrong way round still work. Without a random
    // service the middle is used: 0.5 and 1.5 seconds give 1.0.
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

// When this returns false the listener is discarded without being called, so the caller has to act
// on the result.
bool HouseAdStage::ShowInterstitial(std::function<void()> closed) {
    if (IsCovering() || !mInterstitial) return false;
    mInterstitialClosed = std::move(closed);
    mInterstitial->SetActive(true);
    return true;
}

// Resets the countdown, the earned flag and both buttons before the node is shown, so nothing of
// the previous video remains visible. A negative length counts as 0, and such a video pays on the
// next update. As with the interstitial, a refused listener is never called.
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

// Hides the advert and empties the stored listener before calling it. The listener can therefore
// show another advert at once: IsCovering no longer counts this one, and the new listener is not
// overwritten afterwards.
void HouseAdStage::OnClick_CloseInterstitial() {
    if (!mInterstitial || !mInterstitial->ActiveSelf()) return;
    mInterstitial->SetActive(false);
    const std::function<void()> closed = std::move(mInterstitialClosed);
    // A moved-from std::function is left in an unspecified state, so it is cleared explicitly.
    mInterstitialClosed = nullptr;
    if (closed) closed();
}

void HouseAdStage::OnClick_Skip() {
    if (mRewarded && mRewarded->ActiveSelf()) EndRewarded();
}

void HouseAdStage::OnClick_CloseRewarded() {
    if (mRewarded && mRewarded->ActiveSelf()) EndRewarded();
}

// Common end for Skip and Close: the listener is told false when the video was left early and true
// once the countdown had run out. As with the interstitial, hiding and clearing come first so that
// the listener may show the next advert. Callers check that the video is on screen, so closed is
// reported once per showing.
void HouseAdStage::EndRewarded() {
    mRewarded->SetActive(false);
    mRewardLeft = 0.0f;
    const RewardedListener listener = std::move(mRewardedListener);
    mRewardedListener = {};
    if (listener.closed) listener.closed(mRewardEarned);
}

// Loads go first, so a video that a load's listener shows during this update already has this
// frame's dt taken off its countdown.
void HouseAdStage::Update(float dt) {
    mClock += dt;
    AdvanceLoads(dt);
    if (mRewarded && mRewarded->ActiveSelf()) AdvanceReward(dt);
}

void HouseAdStage::AdvanceLoads(float dt) {
    const engine::Platform* device = GetWorld().GetServices().platform;
    // Without a platform service the device counts as online.
    const bool reachable = !device || device->IsReachable();
    // Listeners may start or drop loads while being told, so work on a copy.
    std::vector<std::shared_ptr<HouseAdLoad>> running;
    running.reserve(mLoads.size());
    for (const auto& weak : mLoads) {
        if (auto load = weak.lock()) running.push_back(std::move(load));
    }
    // The strong pointers in the copy keep each load alive until the pass is over. A load started
    // by a listener goes only into mLoads, so its latency starts to run with the next update.
    for (const auto& load : running) load->Advance(dt, reachable);
    // Finished loads leave the list even if their owner still holds them; the others stay until
    // they finish or expire.
    std::erase_if(mLoads, [](const std::weak_ptr<HouseAdLoad>& weak) {
        const auto load = weak.lock();
        return !load || load->IsFinished();
    });
}

void HouseAdStage::AdvanceReward(float dt) {
    if (mProduct) {
        // A little bounce, so the "video" is seen to play.
        mProduct->position.y = kBounceHeight * std::sin(mClock * kBounceSpeed);
        mProduct->rotation = kSwayDegrees * std::sin(mClock * kSwaySpeed);
    }
    // The product keeps moving after the reward is earned, but the countdown stops here, so earned
    // is reported only once per video.
    if (mRewardEarned) return;
    mRewardLeft = std::max(mRewardLeft - dt, 0.0f);
    if (mRewardLeft <= 0.0f) {
        // The flag, the buttons and the text are settled before the listener runs, so it finds the
        // video in its paid state.
        mRewardEarned = true;
        mSkip->SetActive(false);
        mClose->SetActive(true);
        ShowCountdown();
        // Called through a copy because the listener may close the video, and EndRewarded empties
        // mRewardedListener while the call is still running. The return after it avoids touching a
        // countdown the listener may have changed.
        const std::function<void()> earned = mRewardedListener.earned;
        if (earned) earned();
        return;
    }
    ShowCountdown();
}

// Brings the gauge and the text in line with the time left. With 2 of 5 seconds left the gauge is
// 464 * (1 - 2 / 5) = 278.4 wide; a video of length 0 shows it full, which also avoids dividing by
// zero.
void HouseAdStage::ShowCountdown() {
    const engine::World& world = GetWorld();
    if (mProgress)
        mProgress->width =
            kGaugeFillSize.x * (mRewardSeconds > 0.0f ? 1.0f - mRewardLeft / mRewardSeconds : 1.0f);
    if (!mCountdown) return;
    if (mRewardEarned) {
        mCountdown->SetText(engine::Localize::Lookup(world, mLook.texts.rewardEarned));
        mCountdown->color = mLook.skin.ink;
        return;
    }
    // Rounded up, so 4.2 seconds left reads 5 and the last fraction of a second still reads 1
    // rather than 0.
    const int seconds = static_cast<int>(std::ceil(mRewardLeft));
    mCountdown->SetText(engine::Localize::Format(world, mLook.texts.rewardIn, {std::to_string(seconds)}));
}

}  // namespace platform
