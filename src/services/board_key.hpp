#pragma once

#include <string>

namespace engine {
class Prefs;
}

namespace bunstack {

// One leaderboard: the platform's identifier and the plain preference key of
// the last value reported successfully.
struct BoardKey {
    std::string key;
    std::string prefsKey;

    // Missing reads 0.
    int reportedValue(const engine::Prefs& prefs) const;
    void SetReportedValue(engine::Prefs& prefs, int value) const;
};

}  // namespace bunstack
