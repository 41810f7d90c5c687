#pragma once

#include "engine/ui/notice.hpp"
#include "platform/ads/ad_types.hpp"

namespace platform {

// A full-screen advert of the primary network, shown once per load; closed
// comes when it leaves the screen.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    engine::Notice<> onClosed;

    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Does nothing unless loaded; a shown ad is used up.
    virtual void Show() = 0;
};

}  // namespace platform
