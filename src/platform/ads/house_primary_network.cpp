/*
 * Makes house adverts for one world. Initialize records the app id, applies the reachability
 * setting and brings the stage up. Each Create method asks for the stage through Ensure again and
 * hands it, with the network's settings, to a new advert, so the network keeps no stage reference
 * of its own.
 */
#include "platform/ads/house_primary_network.hpp"

#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "platform/ads/house_ad_stage.hpp"
#include "platform/ads/house_banner_view.hpp"
#include "platform/ads/house_interstitial_ad.hpp"
#include "platform/ads/house_rewarded_ad.hpp"

#include <utility>

namespace platform {

HousePrimaryNetwork::HousePrimaryNetwork(engine::World& world, AdsNetworkSettings settings, HouseAdLook look)
    : mWorld(world), mSettings(settings), mLook(std::move(look)) {}

void HousePrimaryNetwork::Initialize(std::string_view appId) {
    mAppId = std::string(appId);
    // Only the unreachable case touches the device; otherwise its state is left as it is. A world
    // without a platform service skips the step.
    if (!mSettings.reachable) {
        if (engine::Platform* device = mWorld.GetServices().platform) device->SetReachable(false);
    }
    HouseAdStage::Ensure(mWorld, mLook);
    engine::LogDebug("house ads: primary network up ({} characters of app id)", mAppId.size());
}

std::unique_ptr<BannerView> HousePrimaryNetwork::CreateBanner(std::string_view /*unitId*/,
                                                              BannerSize /*size*/, AdPosition /*position*/) {
    // One strip across the bottom serves every size and position asked for.
    return std::make_unique<HouseBannerView>(HouseAdStage::Ensure(mWorld, mLook), mSettings);
}

// The unit id is ignored: interstitials all get the same settings, whichever id is passed.
std::unique_ptr<InterstitialAd> HousePrimaryNetwork::CreateInterstitial(std::string_view /*unitId*/) {
    return std::make_unique<HouseInterstitialAd>(HouseAdStage::Ensure(mWorld, mLook), mSettings);
}

std::unique_ptr<RewardedAd> HousePrimaryNetwork::CreateRewardedAd(std::string_view /*unitId*/) {
    return std::make_unique<HouseRewardedAd>(HouseAdStage::Ensure(mWorld, mLook), mSettings);
}

}  // namespace platform
