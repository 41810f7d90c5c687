/*
 * Turns a mode name into settings by starting from the defaults and clearing at most one flag; the
 * match is exact, including case.
 */
#include "platform/ads/ads_network_settings.hpp"

namespace platform {

std::optional<AdsNetworkSettings> AdsNetworkSettings::ForMode(std::string_view mode) {
    AdsNetworkSettings settings;
    if (mode == "normal") return settings;
    if (mode == "nofill") {
        settings.fill = false;
        return settings;
    }
    if (mode == "offline") {
        settings.reachable = false;
        return settings;
    }
    return std::nullopt;
}

}  // namespace platform
