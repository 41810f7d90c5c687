#include "platform/ads/house_interstitial_ad.hpp"

#include "engine/log.hpp"
#include "platform/ads/house_ad_stage.hpp"

#include <utility>

namespace platform {

HouseInterstitialAd::HouseInterstitialAd(engine::Ref<HouseAdStage> stage, const AdsNetworkSettings& settings)
    : mStage(std::move(stage)), mSettings(settings) {}

void HouseInterstitialAd::Load(const AdRequest& /*request*/) {
    if (!mStage) return;
    mLoaded = false;
    mLoad = mStage->StartLoad(mSettings, [this](bool filled) {
        if (!filled) return;
        mLoaded = true;
        onLoaded();
    });
}

void HouseInterstitialAd::Show() {
    if (!mLoaded || !mStage) return;
    const std::weak_ptr<const bool> life = mLife;
    const bool shown = mStage->ShowInterstitial([this, life] {
        if (life.lock()) onClosed();
    });
    if (!shown) {
        engine::LogDebug("house interstitial not shown: the screen is covered");
        return;
    }
    mLoaded = false;
}

}  // namespace platform
