#pragma once

#include "platform/ads/ads_network_settings.hpp"
#include "platform/ads/house_ad_look.hpp"
#include "platform/ads/primary_ad_network.hpp"

#include <string>

namespace engine {
class World;
}

namespace platform {

// The desktop primary network: house adverts drawn by the engine on the
// world's HouseAdStage. Loads take game time, fill as the settings say and
// fail while the device is offline.
class HousePrimaryNetwork final : public PrimaryAdNetwork {
public:
    HousePrimaryNetwork(engine::World& world, AdsNetworkSettings settings, HouseAdLook look);

    // Brings the stage up; an offline setting takes the device off the network.
    void Initialize(std::string_view appId) override;
    std::unique_ptr<BannerView> CreateBanner(std::string_view unitId, BannerSize size,
                                             AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view unitId) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(std::string_view unitId) override;

    const std::string& AppId() const { return mAppId; }

private:
    engine::World& mWorld;
    AdsNetworkSettings mSettings;
    HouseAdLook mLook;
    std::string mAppId;
};

}  // namespace platform
