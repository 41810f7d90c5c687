#pragma once

#include "platform/ads/rewarded_ad.hpp"
#include "platform/ads/scripted_ad_script.hpp"

#include <memory>
#include <string>

namespace platform {

// A rewarded ad a test drives; it records what it was asked.
class ScriptedRewardedAd final : public RewardedAd {
public:
    ScriptedRewardedAd(std::shared_ptr<const ScriptedAdScript> script, std::string unitId);

    void Load(const AdRequest& request) override;
    bool IsLoaded() const override {
        ++loadedAsked;
        return mLoaded;
    }
    void Show() override;

    // Completes a held load.
    void FinishLoad(bool filled);
    // Plays the ad on screen out: watched to the end (earned, then closed)
    // or skipped (closed only).
    void Finish(bool earned);

    std::string unitId;
    int loads = 0;
    int shows = 0;
    mutable int loadedAsked = 0;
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
