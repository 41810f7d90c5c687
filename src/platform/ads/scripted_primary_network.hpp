#pragma once

#include "platform/ads/primary_ad_network.hpp"
#include "platform/ads/scripted_ad_script.hpp"
#include "platform/ads/scripted_banner_view.hpp"
#include "platform/ads/scripted_interstitial_ad.hpp"
#include "platform/ads/scripted_rewarded_ad.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// The primary network as a test scripts it: loads filled or empty, at once
// or when the test says, and rewarded ads earned or skipped. Keep a plain
// pointer to it after handing it over; it lives as long as its owner.
class ScriptedPrimaryAdNetwork final : public PrimaryAdNetwork {
public:
    ScriptedPrimaryAdNetwork();

    void Initialize(std::string_view appId) override;
    std::unique_ptr<BannerView> CreateBanner(std::string_view unitId, BannerSize size,
                                             AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view unitId) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(std::string_view unitId) override;

    ScriptedAdScript& Script() { return *mScript; }

    // The newest advert of each kind while it exists, else nullptr.
    ScriptedBannerView* Banner() const;
    ScriptedInterstitialAd* Interstitial() const;
    ScriptedRewardedAd* Rewarded() const;

    std::vector<std::string> initializedWith;
    int bannersCreated = 0;
    int interstitialsCreated = 0;
    int rewardedCreated = 0;

private:
    template <typename T>
    struct Newest {
        T* ad = nullptr;
        std::weak_ptr<const bool> life;
        T* Get() const { return life.expired() ? nullptr : ad; }
    };

    std::shared_ptr<ScriptedAdScript> mScript;
    Newest<ScriptedBannerView> mBanner;
    Newest<ScriptedInterstitialAd> mInterstitial;
    Newest<ScriptedRewardedAd> mRewarded;
};

}  // namespace platform
