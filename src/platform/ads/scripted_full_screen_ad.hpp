#pragma once

#include "platform/ads/scripted_ad.hpp"

namespace platform {

// A scripted interstitial or rewarded video: shown once per load, on screen
// until the test closes it.
template <typename Interface>
class ScriptedFullScreenAd : public ScriptedAd<Interface> {
public:
    void Show() override;

    int shows = 0;
    bool onScreen = false;

protected:
    using ScriptedAd<Interface>::ScriptedAd;

    // The advert has just come on screen.
    virtual void OnShown() {}
    // Takes the advert off screen; false when none was on it.
    bool TakeOffScreen();
};

}  // namespace platform
