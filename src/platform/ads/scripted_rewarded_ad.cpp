#include "platform/ads/scripted_rewarded_ad.hpp"

#include <utility>

namespace platform {

ScriptedRewardedAd::ScriptedRewardedAd(std::shared_ptr<const ScriptedAdScript> script, std::string unitId)
    : unitId(std::move(unitId)), mScript(std::move(script)) {}

void ScriptedRewardedAd::Load(const AdRequest& /*request*/) {
    ++loads;
    mLoaded = false;
    loadPending = true;
    if (!mScript->holdLoads) FinishLoad(mScript->fill);
}

void ScriptedRewardedAd::FinishLoad(bool filled) {
    if (!loadPending) return;
    loadPending = false;
    mLoaded = filled;
}

void ScriptedRewardedAd::Show() {
    if (!mLoaded) return;
    mLoaded = false;
    ++shows;
    onScreen = true;
    if (mScript->finishShowsAtOnce) Finish(mScript->earnReward);
}

void ScriptedRewardedAd::Finish(bool earned) {
    if (!onScreen) return;
    onScreen = false;
    if (earned) onUserEarnedReward(AdReward{"coins", 1.0});
    onClosed();
}

}  // namespace platform
