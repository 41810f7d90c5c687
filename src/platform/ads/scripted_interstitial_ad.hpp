#pragma once

#include "platform/ads/interstitial_ad.hpp"
#include "platform/ads/scripted_ad_script.hpp"

#include <memory>
#include <string>

namespace platform {

// An interstitial a test drives; it records what it was asked.
class ScriptedInterstitialAd final : public InterstitialAd {
public:
    ScriptedInterstitialAd(std::shared_ptr<const ScriptedAdScript> script, std::string unitId);

    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return mLoaded; }
    void Show() override;

    // Completes a held load; closes the ad on screen.
    void FinishLoad(bool filled);
    void Close();

    std::string unitId;
    int loads = 0;
    int shows = 0;
    bool loadPending = false;
    bool onScreen = false;

    // Expires with this object, so the network can tell the live ones.
    std::weak_ptr<const bool> Life() const { return mLife; }

private:
    std::shared_ptr<const ScriptedAdScript> mScript;
    std::shared_ptr<const bool> mLife = std::make_shared<const bool>(true);
    bool mLoaded = false;
};

}  // namespace platform
