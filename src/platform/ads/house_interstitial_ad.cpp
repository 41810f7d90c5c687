/*
 * Puts the interstitial on the stage and raises onClosed when the stage reports it closed, unless
 * the advert has been destroyed in the meantime.
 */
#include "platform/ads/house_interstitial_ad.hpp"

#include "platform/ads/house_ad_stage.hpp"

#include <utility>

namespace platform {

HouseInterstitialAd::HouseInterstitialAd(engine::Ref<HouseAdStage> stage, const AdsNetworkSettings& settings)
    : HouseFullScreenAd(std::move(stage), settings, "interstitial") {}

bool HouseInterstitialAd::Present(HouseAdStage& stage, std::weak_ptr<const bool> life) {
    return stage.ShowInterstitial([this, life] {
        if (life.lock()) onClosed();
    });
}

}  // namespace platform
