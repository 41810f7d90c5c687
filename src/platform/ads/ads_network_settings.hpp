#pragma once

#include <optional>
#include <string_view>

namespace platform {

// How the desktop house-ad network behaves (the --ads flag).
struct AdsNetworkSettings {
    // Loads that complete deliver an advert; false: every load comes back empty.
    bool fill = true;
    // False: the device reports no internet, so nothing loads and rewarded
    // videos are refused before any network is asked.
    bool reachable = true;
    // Each load takes a game-time latency drawn from this range.
    float minLatencySeconds = 0.5f;
    float maxLatencySeconds = 1.5f;
    // Length of a rewarded video before it pays.
    float rewardSeconds = 5.0f;

    // "normal", "nofill" or "offline"; nullopt for anything else.
    static std::optional<AdsNetworkSettings> ForMode(std::string_view mode);
};

}  // namespace platform
