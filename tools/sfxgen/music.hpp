#pragma once

#include "synth.hpp"

namespace bunstack::sfxgen {

inline constexpr int kMusicRate = 22050;

// The background loop: whole bars, rendered round the loop point, so what sounds
// at the end carries on into the start without a gap or a click.
Track MusicLoop();

}  // namespace bunstack::sfxgen
