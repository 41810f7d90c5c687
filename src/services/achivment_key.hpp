#pragma once

#include "core/callbacks.hpp"

#include <string>

namespace engine {
class Prefs;
}

namespace bunstack {

// One achievement: the platform's identifier, the plain preference key of
// its reported flag, and its condition.
struct AchivmentKey {
    std::string key;
    std::string prefsKey;
    BoolCallback checkAchiv;

    // 1 true, 0 false; missing reads false.
    bool isAchived(const engine::Prefs& prefs) const;
    void SetAchived(engine::Prefs& prefs, bool achieved) const;
};

}  // namespace bunstack
