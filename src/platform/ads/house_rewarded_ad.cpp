#include "platform/ads/house_rewarded_ad.hpp"

#include "engine/log.hpp"
#include "platform/ads/house_ad_stage.hpp"

#include <utility>

namespace platform {

HouseRewardedAd::HouseRewardedAd(engine::Ref<HouseAdStage> stage, const AdsNetworkSettings& settings)
    : mStage(std::move(stage)), mSettings(settings) {}

void HouseRewardedAd::Load(const AdRequest& /*request*/) {
    if (!mStage) return;
    mLoaded = false;
    mLoad = mStage->StartLoad(mSettings, [this](bool filled) {
        if (!filled) return;
        mLoaded = true;
    });
}

void HouseRewardedAd::Show() {
    if (!mLoaded || !mStage) return;
    const std::weak_ptr<const bool> life = mLife;
    HouseAdStage::RewardedListener listener;
    listener.earned = [this, life] {
        if (life.lock()) onUserEarnedReward(AdReward{"coins", 1.0});
    };
    listener.closed = [this, life](bool /*earned*/) {
        if (life.lock()) onClosed();
    };
    if (!mStage->ShowRewarded(mSettings.rewardSeconds, std::move(listener))) {
        engine::LogDebug("house rewarded ad not shown: the screen is covered");
        return;
    }
    mLoaded = false;
}

}  // namespace platform
