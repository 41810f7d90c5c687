/*
 * Maps a mode name to settings built on the struct's defaults; the match is exact, so "Offline"
 * gives nullopt.
 */
#include "platform/gameservices/game_services_settings.hpp"

namespace platform {

std::optional<GameServicesSettings> GameServicesSettings::ForMode(std::string_view mode) {
    GameServicesSettings settings;
    if (mode == "normal") return settings;
    if (mode == "offline") {
        settings.online = false;
        return settings;
    }
    return std::nullopt;
}

}  // namespace platform
