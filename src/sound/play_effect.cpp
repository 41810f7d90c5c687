/*
 * Passes an effect to the SoundManager, if there is one.
 */
#include "sound/play_effect.hpp"

#include "sound/sound_manager.hpp"

namespace bunstack {

void PlayEffect(EFFECT_ID id) {
    if (SoundManager* sound = SoundManager::instance()) sound->Play(id);
}

}  // namespace bunstack
