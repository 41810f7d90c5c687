/*
 * Stores an achievement's reported flag as an integer preference; reading takes every non-zero
 * value as reported.
 */
#include "services/achivment_key.hpp"

#include "engine/prefs.hpp"

namespace bunstack {

bool AchivmentKey::isAchived(const engine::Prefs& prefs) const {
    return prefs.GetInt(prefsKey, 0) != 0;
}

void AchivmentKey::SetAchived(engine::Prefs& prefs, bool achieved) const {
    prefs.SetInt(prefsKey, achieved ? 1 : 0);
}

}  // namespace bunstack
