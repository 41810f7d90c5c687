#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "platform/ads/ads_network_settings.hpp"
#include "platform/ads/house_ad_load.hpp"
#include "platform/ads/house_ad_look.hpp"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Label;
class Node;
class Sprite;
class World;
}  // namespace engine

namespace platform {

// Where the desktop house-ad networks draw and keep time: a node of the
// persistent scene, above everything else, holding the banner strip at the
// bottom of the screen, the full-screen interstitial and the full-screen
// rewarded video. Its update runs the loads and the video countdown, so every
// event of the house networks is raised in the frame loop.
class HouseAdStage final : public engine::Component {
public:
    static constexpr std::string_view NODE_NAME = "HouseAds";
    static constexpr int PANEL_DEPTH = 1000;

    struct RewardedListener {
        std::function<void()> earned;             // the countdown ran out
        std::function<void(bool earned)> closed;  // the video left the screen
    };

    // The stage of the world's persistent scene, made on first use.
    static engine::Ref<HouseAdStage> Ensure(engine::World& world, const HouseAdLook& look);

    explicit HouseAdStage(HouseAdLook look);

    // A load with a latency drawn from the settings' range; keep the result
    // for as long as the load matters.
    std::shared_ptr<HouseAdLoad> StartLoad(const AdsNetworkSettings& settings, HouseAdLoad::Done done);

    void SetBannerVisible(bool visible);
    bool IsBannerVisible() const;

    // An interstitial or a rewarded video covers the screen.
    bool IsCovering() const;
    // False (nothing shown) while the screen is covered.
    bool ShowInterstitial(std::function<void()> closed);
    bool ShowRewarded(float seconds, RewardedListener listener);
    // Seconds before the video on screen pays; 0 once paid or with none shown.
    float RewardSecondsLeft() const { return mRewardLeft; }

    // Buttons of the two full-screen adverts.
    void OnClick_CloseInterstitial();
    void OnClick_Skip();
    void OnClick_CloseRewarded();

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    void Build();
    void AdvanceLoads(float dt);
    void AdvanceReward(float dt);
    void ShowCountdown();
    void EndRewarded();

    HouseAdLook mLook;
    std::vector<std::weak_ptr<HouseAdLoad>> mLoads;
    engine::Ref<engine::Node> mBanner;
    engine::Ref<engine::Node> mInterstitial;
    engine::Ref<engine::Node> mRewarded;
    engine::Ref<engine::Node> mSkip;
    engine::Ref<engine::Node> mClose;
    engine::Ref<engine::Node> mProduct;
    engine::Ref<engine::Label> mCountdown;
    engine::Ref<engine::Sprite> mProgress;
    std::function<void()> mInterstitialClosed;
    RewardedListener mRewardedListener;
    float mRewardSeconds = 0.0f;
    float mRewardLeft = 0.0f;
    float mClock = 0.0f;
    bool mRewardEarned = false;
};

}  // namespace platform
