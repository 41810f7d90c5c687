/*
 * Simulates advert loads for tests. Load records the request and, unless the script holds loads,
 * completes it at once through FinishLoad; a held load waits for the test to call that. A fill
 * reaches the derived class through OnFilled, and TakeLoaded later uses it up.
 */
#include "platform/ads/scripted_ad.hpp"

#include "platform/ads/banner_view.hpp"
#include "platform/ads/interstitial_ad.hpp"
#include "platform/ads/rewarded_ad.hpp"

#include <utility>

namespace platform {

template <typename Interface>
ScriptedAd<Interface>::ScriptedAd(std::shared_ptr<const ScriptedAdScript> script, std::string unitId)
    : unitId(std::move(unitId)), mScript(std::move(script)) {}

template <typename Interface>
void ScriptedAd<Interface>::Load(const AdRequest& request) {
    ++loads;
    lastRequest = request;
    mLoaded = false;
    loadPending = true;
    // loadPending must already be set here, because FinishLoad ignores calls with nothing pending.
    if (!mScript->holdLoads) FinishLoad(mScript->fill);
}

template <typename Interface>
void ScriptedAd<Interface>::FinishLoad(bool filled) {
    // A repeated call does nothing, so OnFilled runs at most once per Load.
    if (!loadPending) return;
    loadPending = false;
    mLoaded = filled;
    if (filled) OnFilled();
}

template <typename Interface>
bool ScriptedAd<Interface>::TakeLoaded() {
    const bool loaded = mLoaded;
    mLoaded = false;
    return loaded;
}

template class ScriptedAd<BannerView>;
template class ScriptedAd<InterstitialAd>;
template class ScriptedAd<RewardedAd>;

}  // namespace platform
