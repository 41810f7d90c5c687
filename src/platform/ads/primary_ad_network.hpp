#pragma once

#include "platform/ads/ad_types.hpp"
#include "platform/ads/banner_view.hpp"
#include "platform/ads/interstitial_ad.hpp"
#include "platform/ads/rewarded_ad.hpp"

#include <memory>
#include <string_view>

namespace platform {

// The primary ad network: banners, interstitials and rewarded ads. Its
// events are raised in the frame loop; listeners should only set flags or
// start loads, and act on them in their own update.
class PrimaryAdNetwork {
public:
    virtual ~PrimaryAdNetwork() = default;

    virtual void Initialize(std::string_view appId) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(std::string_view unitId, BannerSize size,
                                                     AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view unitId) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(std::string_view unitId) = 0;
};

}  // namespace platform
