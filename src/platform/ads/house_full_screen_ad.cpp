/*
 * Carries the load and show cycle shared by the house full-screen adverts. Load asks the stage for
 * a load, whose callback marks the advert loaded and calls OnFilled. Show hands over to the
 * derived class's Present and spends the load only if that succeeds.
 */
#include "platform/ads/house_full_screen_ad.hpp"

#include "engine/log.hpp"
#include "platform/ads/house_ad_stage.hpp"
#include "platform/ads/interstitial_ad.hpp"
#include "platform/ads/rewarded_ad.hpp"

#include <utility>

namespace platform {

template <typename Interface>
HouseFullScreenAd<Interface>::HouseFullScreenAd(engine::Ref<HouseAdStage> stage,
                                                const AdsNetworkSettings& settings, std::string_view kind)
    : mStage(std::move(stage)), mSettings(settings), mKind(kind) {}

template <typename Interface>
void HouseFullScreenAd<Interface>::Load(const AdRequest& /*request*/) {
    if (!mStage) return;
    // A new load gives up the advert already held, so IsLoaded is false until the callback reports
    // a fill.
    mLoaded = false;
    mLoad = mStage->StartLoad(mSettings, [this](bool filled) {
        if (!filled) return;
        // Set before OnFilled, so a listener told of the fill already finds IsLoaded true.
        mLoaded = true;
        OnFilled();
    });
}

template <typename Interface>
void HouseFullScreenAd<Interface>::Show() {
    HouseAdStage* stage = mStage.Get();
    if (!mLoaded || !stage) return;
    if (!Present(*stage, mLife)) {
        engine::LogDebug("house {} not shown: the screen is covered", mKind);
        return;
    }
    mLoaded = false;
}

// The member bodies live in this source file, so each interface in use needs its instantiation
// here.
template class HouseFullScreenAd<InterstitialAd>;
template class HouseFullScreenAd<RewardedAd>;

}  // namespace platform
