/*
 * Turns each filled load into at most one show and tracks whether the advert is on screen.
 */
#include "platform/ads/scripted_full_screen_ad.hpp"

#include "platform/ads/interstitial_ad.hpp"
#include "platform/ads/rewarded_ad.hpp"

namespace platform {

template <typename Interface>
void ScriptedFullScreenAd<Interface>::Show() {
    if (!this->TakeLoaded()) return;
    ++shows;
    // Set before OnShown, so an override can take the advert off again at once through
    // TakeOffScreen.
    onScreen = true;
    OnShown();
}

template <typename Interface>
bool ScriptedFullScreenAd<Interface>::TakeOffScreen() {
    const bool shown = onScreen;
    onScreen = false;
    return shown;
}

template class ScriptedFullScreenAd<InterstitialAd>;
template class ScriptedFullScreenAd<RewardedAd>;

}  // namespace platform
