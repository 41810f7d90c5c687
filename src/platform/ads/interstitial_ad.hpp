#pragma once

#include "engine/ui/notice.hpp"
#include "platform/ads/ad_types.hpp"

namespace platform {

// A full-screen advert of the primary network, shown once per load.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    engine::Notice<> onLoaded;
    engine::Notice<> onClosed;

    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Does nothing unless loaded; a shown ad is used up.
    virtual void Show() = 0;
};

}  // namespace platform
