/*
 * Hands out scripted adverts that are all given the same script pointer, and counts them per kind.
 * The caller owns each advert; the network keeps only a raw pointer paired with a weak lifetime
 * token, which the accessors check before they return the pointer.
 */
#include "platform/ads/scripted_primary_network.hpp"

namespace platform {

ScriptedPrimaryAdNetwork::ScriptedPrimaryAdNetwork() : mScript(std::make_shared<ScriptedAdScript>()) {}

void ScriptedPrimaryAdNetwork::Initialize(std::string_view appId) {
    initializedWith.emplace_back(appId);
}

std::unique_ptr<BannerView> ScriptedPrimaryAdNetwork::CreateBanner(std::string_view unitId, BannerSize size,
                                                                   AdPosition position) {
    auto banner = std::make_unique<ScriptedBannerView>(mScript, std::string(unitId), size, position);
    // Overwrites the entry for the previous banner, so once this one is destroyed Banner() gives
    // nullptr even if an older banner still exists.
    mBanner = {banner.get(), banner->Life()};
    ++bannersCreated;
    return banner;
}

std::unique_ptr<InterstitialAd> ScriptedPrimaryAdNetwork::CreateInterstitial(std::string_view unitId) {
    auto interstitial = std::make_unique<ScriptedInterstitialAd>(mScript, std::string(unitId));
    mInterstitial = {interstitial.get(), interstitial->Life()};
    ++interstitialsCreated;
    return interstitial;
}

std::unique_ptr<RewardedAd> ScriptedPrimaryAdNetwork::CreateRewardedAd(std::string_view unitId) {
    auto rewarded = std::make_unique<ScriptedRewardedAd>(mScript, std::string(unitId));
    mRewarded = {rewarded.get(), rewarded->Life()};
    ++rewardedCreated;
    return rewarded;
}

ScriptedBannerView* ScriptedPrimaryAdNetwork::Banner() const {
    return mBanner.Get();
}

ScriptedInterstitialAd* ScriptedPrimaryAdNetwork::Interstitial() const {
    return mInterstitial.Get();
}

ScriptedRewardedAd* ScriptedPrimaryAdNetwork::Rewarded() const {
    return mRewarded.Get();
}

}  // namespace platform
