/*
 * Turns an effect id into its name, which EffectFileRequest uses as the file stem.
 */
#include "sound/effect_id.hpp"

namespace bunstack {

std::string_view EffectName(EFFECT_ID id) {
    switch (id) {
        case EFFECT_ID::BUTTON_CLICK:
            return "BUTTON_CLICK";
        case EFFECT_ID::BOOM:
            return "BOOM";
        case EFFECT_ID::MATCH_TILE:
            return "MATCH_TILE";
        case EFFECT_ID::OK:
            return "OK";
    }
    // Reached by values cast from integers outside the enum, such as 4.
    return "EFFECT_ID(?)";
}

}  // namespace bunstack
