#pragma once

#include "engine/math.hpp"

// The game's palette, diner at dusk: every screen, dialog and overlay takes
// its colours from here (tools/artgen/palette.hpp paints the pictures with
// the same values).
namespace bunstack::palette {

using engine::Color;

inline constexpr Color kCream = Color::Hex(0xFFF1D6);  // the background
inline constexpr Color kBun = Color::Hex(0xE7A04A);
inline constexpr Color kToasted = Color::Hex(0xB8642A);
inline constexpr Color kPatty = Color::Hex(0x7A4A2B);
inline constexpr Color kCheese = Color::Hex(0xF5C13D);
inline constexpr Color kLettuce = Color::Hex(0x6CBF4B);
inline constexpr Color kTomato = Color::Hex(0xE5483B);
inline constexpr Color kOnion = Color::Hex(0xB06AB3);
inline constexpr Color kSauceRed = Color::Hex(0xC8322B);
inline constexpr Color kMustard = Color::Hex(0xE9B020);
inline constexpr Color kMayo = Color::Hex(0xF4F0E0);
inline constexpr Color kOutline = Color::Hex(0x3B2417);
inline constexpr Color kInk = Color::Hex(0x2B1A12);  // text
inline constexpr Color kHighlight = Color::Hex(0xFFFFFF);
inline constexpr Color kCoin = Color::Hex(0xFFE13F);
inline constexpr Color kWarning = Color::Hex(0xFF6B3D);

// Between the art's colours, for what only the screens draw.
inline constexpr Color kMuted = Color::Hex(0x8A7A6A);              // secondary text
inline constexpr Color kDoneGreen = Color::Hex(0x3F8A2E);          // a goal reached
inline constexpr Color kStone = Color::Hex(0xA89F96);              // locked
inline constexpr Color kRecordGold = Color::Hex(0xFFB000);         // a record blinking
inline constexpr Color kPortalGlow = Color::Hex(0xD9B8FF);         // the summon portal
inline constexpr Color kTransparent = kHighlight.WithAlpha(0.0f);  // invisible touch areas

}  // namespace bunstack::palette
