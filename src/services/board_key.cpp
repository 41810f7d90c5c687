/*
 * Keeps one leaderboard's reported score as an integer preference, which GameCenter compares with
 * new scores.
 */
#include "services/board_key.hpp"

#include "engine/prefs.hpp"

namespace bunstack {

int BoardKey::reportedValue(const engine::Prefs& prefs) const {
    return prefs.GetInt(prefsKey, 0);
}

void BoardKey::SetReportedValue(engine::Prefs& prefs, int value) const {
    prefs.SetInt(prefsKey, value);
}

}  // namespace bunstack
