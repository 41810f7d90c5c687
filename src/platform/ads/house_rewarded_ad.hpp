#pragma once

#include "platform/ads/house_full_screen_ad.hpp"
#include "platform/ads/rewarded_ad.hpp"

namespace platform {

// The house network's rewarded ad: the stage's video with its countdown.
class HouseRewardedAd final : public HouseFullScreenAd<RewardedAd> {
public:
    HouseRewardedAd(engine::Ref<HouseAdStage> stage, const AdsNetworkSettings& settings);

private:
    bool Present(HouseAdStage& stage, std::weak_ptr<const bool> life) override;
};

}  // namespace platform
