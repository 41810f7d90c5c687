#pragma once

#include <string>
#include <vector>

namespace platform {

// What the game registered with the platform: its achievements and
// leaderboards, with the localisation keys of their names.
struct GameServicesCatalog {
    struct Achievement {
        std::string id;
        std::string nameKey;
        std::string descriptionKey;
    };
    struct Leaderboard {
        std::string id;
        std::string nameKey;
    };

    std::vector<Achievement> achievements;
    std::vector<Leaderboard> leaderboards;
};

}  // namespace platform
