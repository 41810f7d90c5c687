#pragma once

#include "platform/ads/rewarded_ad.hpp"
#include "platform/ads/scripted_full_screen_ad.hpp"

#include <memory>
#include <string>

namespace platform {

// A rewarded ad a test drives; it records what it was asked.
class ScriptedRewardedAd final : public ScriptedFullScreenAd<RewardedAd> {
public:
    ScriptedRewardedAd(std::shared_ptr<const ScriptedAdScript> script, std::string unitId);

    bool IsLoaded() const override {
        ++loadedAsked;
        return ScriptedFullScreenAd::IsLoaded();
    }
    // Plays the ad on screen out: watched to the end (earned, then closed)
    // or skipped (closed only).
    void Finish(bool earned);

    mutable int loadedAsked = 0;

private:
    void OnShown() override;
};

}  // namespace platform
