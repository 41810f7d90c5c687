#pragma once

#include "engine/ui/notice.hpp"
#include "platform/ads/ad_types.hpp"

namespace platform {

// A banner of the primary network. The network shows it as soon as it has
// loaded, unless it was hidden; destroying the object takes it off screen.
class BannerView {
public:
    virtual ~BannerView() = default;

    engine::Notice<> onLoaded;

    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsLoaded() const = 0;
};

}  // namespace platform
