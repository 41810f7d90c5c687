#pragma once

#include "character_look.hpp"
#include "character_pose.hpp"
#include "image.hpp"

namespace bunstack::artgen {

inline constexpr int kCharacterWidth = 32;
// Four rows of headroom above the 32 x 32 figure so jumps and hats stay inside.
inline constexpr int kCharacterHeight = 36;

// Paints one picture of a character standing on the bottom edge.
Image PaintCharacter(const CharacterLook& look, const Pose& pose);

}  // namespace bunstack::artgen
