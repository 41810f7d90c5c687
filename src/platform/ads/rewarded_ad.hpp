#pragma once

#include "engine/ui/notice.hpp"
#include "platform/ads/ad_types.hpp"
#include "platform/ads/full_screen_ad.hpp"

namespace platform {

// The primary network's rewarded video. The earned-reward event comes only
// when the video was watched to the end; closed comes either way.
class RewardedAd : public FullScreenAd {
public:
    engine::Notice<const AdReward&> onUserEarnedReward;
};

}  // namespace platform
