#pragma once

#include "platform/ads/house_full_screen_ad.hpp"
#include "platform/ads/interstitial_ad.hpp"

namespace platform {

// The house network's interstitial: the stage's full-screen card.
class HouseInterstitialAd final : public HouseFullScreenAd<InterstitialAd> {
public:
    HouseInterstitialAd(engine::Ref<HouseAdStage> stage, const AdsNetworkSettings& settings);

private:
    void OnFilled() override { onLoaded(); }
    bool Present(HouseAdStage& stage, std::weak_ptr<const bool> life) override;
};

}  // namespace platform
