#pragma once

#include <string>
#include <vector>

namespace platform {

// What an ad request may carry. The game sends plain requests: no keywords,
// no test devices.
struct AdRequest {
    std::vector<std::string> keywords;
    std::vector<std::string> testDevices;
};

// What a rewarded ad says the viewer earned.
struct AdReward {
    std::string type;
    double amount = 0.0;
};

enum class BannerSize {
    Standard,           // 320 x 50 in the network's units
    AdaptiveFullWidth,  // as wide as the screen, height chosen by the network
};

enum class AdPosition { Top, Bottom };

}  // namespace platform
