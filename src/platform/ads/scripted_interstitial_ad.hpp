#pragma once

#include "platform/ads/interstitial_ad.hpp"
#include "platform/ads/scripted_full_screen_ad.hpp"

#include <memory>
#include <string>

namespace platform {

// An interstitial a test drives; it records what it was asked.
class ScriptedInterstitialAd final : public ScriptedFullScreenAd<InterstitialAd> {
public:
    ScriptedInterstitialAd(std::shared_ptr<const ScriptedAdScript> script, std::string unitId);

    // Closes the ad on screen.
    void Close();

private:
    void OnFilled() override { onLoaded(); }
};

}  // namespace platform
