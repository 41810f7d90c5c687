#include "platform/ads/scripted_interstitial_ad.hpp"

#include <utility>

namespace platform {

ScriptedInterstitialAd::ScriptedInterstitialAd(std::shared_ptr<const ScriptedAdScript> script,
                                               std::string unitId)
    : unitId(std::move(unitId)), mScript(std::move(script)) {}

void ScriptedInterstitialAd::Load(const AdRequest& /*request*/) {
    ++loads;
    mLoaded = false;
    loadPending = true;
    if (!mScript->holdLoads) FinishLoad(mScript->fill);
}

void ScriptedInterstitialAd::FinishLoad(bool filled) {
    if (!loadPending) return;
    loadPending = false;
    mLoaded = filled;
    if (filled) onLoaded();
}

void ScriptedInterstitialAd::Show() {
    if (!mLoaded) return;
    mLoaded = false;
    ++shows;
    onScreen = true;
}

void ScriptedInterstitialAd::Close() {
    if (!onScreen) return;
    onScreen = false;
    onClosed();
}

}  // namespace platform
