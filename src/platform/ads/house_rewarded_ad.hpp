#pragma once

#include "engine/ref.hpp"
#include "platform/ads/ads_network_settings.hpp"
#include "platform/ads/rewarded_ad.hpp"

#include <memory>

namespace platform {

class HouseAdLoad;
class HouseAdStage;

// The house network's rewarded ad: the stage's video with its countdown.
class HouseRewardedAd final : public RewardedAd {
public:
    HouseRewardedAd(engine::Ref<HouseAdStage> stage, const AdsNetworkSettings& settings);

    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return mLoaded; }
    void Show() override;

private:
    engine::Ref<HouseAdStage> mStage;
    AdsNetworkSettings mSettings;
    std::shared_ptr<HouseAdLoad> mLoad;
    std::shared_ptr<const bool> mLife = std::make_shared<const bool>(true);
    bool mLoaded = false;
};

}  // namespace platform
