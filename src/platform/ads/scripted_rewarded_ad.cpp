/*
 * Ends a rewarded ad when the test calls Finish, or during OnShown when the script sets
 * finishShowsAtOnce.
 */
#include "platform/ads/scripted_rewarded_ad.hpp"

#include <utility>

namespace platform {

ScriptedRewardedAd::ScriptedRewardedAd(std::shared_ptr<const ScriptedAdScript> script, std::string unitId)
    : ScriptedFullScreenAd(std::move(script), std::move(unitId)) {}

void ScriptedRewardedAd::OnShown() {
    if (Script().finishShowsAtOnce) Finish(Script().earnReward);
}

void ScriptedRewardedAd::Finish(bool earned) {
    // Without this return, a repeated Finish could grant the reward twice.
    if (!TakeOffScreen()) return;
    if (earned) onUserEarnedReward(AdReward{"coins", 1.0});
    onClosed();
}

}  // namespace platform
