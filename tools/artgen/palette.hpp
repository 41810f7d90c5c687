#pragma once

#include "color.hpp"
#include "ui_kit/palette_colors.hpp"

// The diner-at-dusk palette every generated picture draws from: the game's
// list (kCream, kBun ... kWarning), and shades for details.
namespace bunstack::artgen::palette {

inline constexpr Color kClear{};
#define BUNSTACK_ARTGEN_COLOR(name, rgb) inline constexpr Color k##name = Color::Hex(rgb);
BUNSTACK_PALETTE(BUNSTACK_ARTGEN_COLOR)
#undef BUNSTACK_ARTGEN_COLOR

// Supporting shades used for details.
inline constexpr Color kGold = Color::Hex(0xFFC928);
inline constexpr Color kGoldDeep = Color::Hex(0xD8901A);
inline constexpr Color kBadgeRed = Color::Hex(0xE8302A);
inline constexpr Color kLeafDark = Color::Hex(0x3F8A34);
inline constexpr Color kSky = Color::Hex(0x6FC6E8);
inline constexpr Color kTear = Color::Hex(0x7FD4FF);
inline constexpr Color kBlush = Color::Hex(0xFF8A8A);
inline constexpr Color kSteel = Color::Hex(0xA9B4BF);

}  // namespace bunstack::artgen::palette
