#pragma once

#include "engine/math.hpp"
#include "ui_kit/palette_colors.hpp"

// The colours every screen, dialog and overlay draws with: kCream (the
// background), kInk (text), kTomato ... one constant per colour of the
// palette, and the few shades only the screens use.
namespace bunstack::palette {

#define BUNSTACK_PALETTE_CONSTANT(name, rgb) inline constexpr engine::Color k##name = engine::Color::Hex(rgb);
BUNSTACK_PALETTE(BUNSTACK_PALETTE_CONSTANT)
#undef BUNSTACK_PALETTE_CONSTANT

// Text keeps 4.5:1 against the cream panels it sits on.
inline constexpr engine::Color kMuted = engine::Color::Hex(0x6B5A4A);       // secondary text
inline constexpr engine::Color kDoneGreen = engine::Color::Hex(0x2E6B20);   // a goal reached
inline constexpr engine::Color kPortalGlow = engine::Color::Hex(0xD9B8FF);  // the summon portal
inline constexpr engine::Color kTransparent = kHighlight.WithAlpha(0.0f);   // invisible touch areas
inline constexpr engine::Color kUntinted{};                                 // a picture in its own colours
// Multiplied into the title ribbon's tomato red, it draws sauce red, on
// which the white caption keeps 4.5:1.
inline constexpr engine::Color kRibbonShade{0.873f, 0.694f, 0.729f, 1.0f};

}  // namespace bunstack::palette
