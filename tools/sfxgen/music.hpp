#pragma once

#include "synth.hpp"

namespace bunstack::sfxgen {

inline constexpr int kMusicRate = 22050;

// The background loop: whole bars, every note finished before the loop point,
// so the end runs into the start without a click.
Track MusicLoop();

}  // namespace bunstack::sfxgen
