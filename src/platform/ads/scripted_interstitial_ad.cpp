/*
 * Builds on the shared full-screen base and fires onClosed only when TakeOffScreen returns true,
 * otherwise Close does nothing.
 */
#include "platform/ads/scripted_interstitial_ad.hpp"

#include <utility>

namespace platform {

ScriptedInterstitialAd::ScriptedInterstitialAd(std::shared_ptr<const ScriptedAdScript> script,
                                               std::string unitId)
    : ScriptedFullScreenAd(std::move(script), std::move(unitId)) {}

void ScriptedInterstitialAd::Close() {
    if (TakeOffScreen()) onClosed();
}

}  // namespace platform
