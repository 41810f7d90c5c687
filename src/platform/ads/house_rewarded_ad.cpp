/*
 * Plays the rewarded advert on the stage for the configured rewardSeconds and turns the stage's
 * two callbacks into the advert's events, each skipped if the advert has been destroyed by then.
 */
#include "platform/ads/house_rewarded_ad.hpp"

#include "platform/ads/house_ad_stage.hpp"

#include <utility>

namespace platform {

HouseRewardedAd::HouseRewardedAd(engine::Ref<HouseAdStage> stage, const AdsNetworkSettings& settings)
    : HouseFullScreenAd(std::move(stage), settings, "rewarded ad") {}

bool HouseRewardedAd::Present(HouseAdStage& stage, std::weak_ptr<const bool> life) {
    HouseAdStage::RewardedListener listener;
    listener.earned = [this, life] {
        if (life.lock()) onUserEarnedReward(AdReward{"coins", 1.0});
    };
    // The flag goes unused because the reward is reported through `earned`; onClosed is raised
    // whether or not it was earned.
    listener.closed = [this, life](bool /*earned*/) {
        if (life.lock()) onClosed();
    };
    return stage.ShowRewarded(Settings().rewardSeconds, std::move(listener));
}

}  // namespace platform
