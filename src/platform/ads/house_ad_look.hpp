#pragma once

#include "platform/ads/overlay_skin.hpp"

#include <string>

namespace platform {

// The house adverts' creative: pictures and the localisation keys of their
// captions. HouseAdTexts::rewardIn is a pattern with {0} = seconds left.
struct HouseAdTexts {
    std::string label;         // "Advertisement"
    std::string banner;        // the banner's line
    std::string interstitial;  // the interstitial's line
    std::string offer;         // how a rewarded video pays
    std::string rewardIn;      // countdown
    std::string rewardEarned;
    std::string skip;
    std::string close;
};

struct HouseAdLook {
    OverlaySkin skin;
    std::string logo;       // the big picture of the interstitial
    std::string badge;      // the small "AD" mark of the banner
    std::string product;    // the product the adverts show
    std::string videoIcon;  // marks the rewarded video
    HouseAdTexts texts;
};

}  // namespace platform
