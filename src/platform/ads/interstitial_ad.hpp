#pragma once

#include "engine/ui/notice.hpp"
#include "platform/ads/full_screen_ad.hpp"

namespace platform {

// The primary network's interstitial: it tells when a load has filled.
class InterstitialAd : public FullScreenAd {
public:
    engine::Notice<> onLoaded;
};

}  // namespace platform
