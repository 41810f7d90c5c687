#pragma once

#include "sound/effect_id.hpp"

namespace bunstack {

// The way screens make a sound: SoundManager.Play(id) on the one manager of the
// boot scene. A scene opened on its own, before the boot scene has made the
// manager, stays silent.
void PlayEffect(EFFECT_ID id);

}  // namespace bunstack
