#pragma once

#include "synth.hpp"

namespace bunstack::sfxgen {

inline constexpr int kEffectRate = 44100;

Track ButtonClick();  // a short soft blip
Track Boom();         // a low thud with noise
Track MatchTile();    // a bright rising two-note chirp
Track Ok();           // a short major jingle

}  // namespace bunstack::sfxgen
