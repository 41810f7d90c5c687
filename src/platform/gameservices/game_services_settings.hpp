#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace platform {

class GameServicesRecords;

// How the desktop game services behave (the --services flag).
struct GameServicesSettings {
    // False: sign-in and every report fail, as without a connection.
    bool online = true;
    // Each completion arrives after a game-time latency drawn from this range
    // (and never in the frame of its call).
    float minLatencySeconds = 0.1f;
    float maxLatencySeconds = 0.4f;
    // The records file; empty: "gameservices.sqlite3" in the data folder.
    std::filesystem::path recordsFile;
    // Opens records kept somewhere other than a file (the browser's storage);
    // empty: the file. May throw, as opening the file may.
    std::function<std::unique_ptr<GameServicesRecords>()> openRecords;

    // "normal" or "offline"; nullopt for anything else.
    static std::optional<GameServicesSettings> ForMode(std::string_view mode);
};

}  // namespace platform
