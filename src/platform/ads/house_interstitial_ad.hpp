#pragma once

#include "engine/ref.hpp"
#include "platform/ads/ads_network_settings.hpp"
#include "platform/ads/interstitial_ad.hpp"

#include <memory>

namespace platform {

class HouseAdLoad;
class HouseAdStage;

// The house network's interstitial: the stage's full-screen card.
class HouseInterstitialAd final : public InterstitialAd {
public:
    HouseInterstitialAd(engine::Ref<HouseAdStage> stage, const AdsNetworkSettings& settings);

    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return mLoaded; }
    void Show() override;

private:
    engine::Ref<HouseAdStage> mStage;
    AdsNetworkSettings mSettings;
    std::shared_ptr<HouseAdLoad> mLoad;
    // The stage may close the card after this object is gone.
    std::shared_ptr<const bool> mLife = std::make_shared<const bool>(true);
    bool mLoaded = false;
};

}  // namespace platform
