#pragma once

#include "engine/ui/notice.hpp"
#include "platform/ads/ad_types.hpp"

namespace platform {

// A rewarded video of the primary network, shown once per load. The
// earned-reward event comes only when the video was watched to the end;
// closed comes either way.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    engine::Notice<const AdReward&> onUserEarnedReward;
    engine::Notice<> onClosed;

    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Does nothing unless loaded; a shown ad is used up.
    virtual void Show() = 0;
};

}  // namespace platform
