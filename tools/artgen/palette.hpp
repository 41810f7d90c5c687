#pragma once

#include "color.hpp"

// The diner-at-dusk palette every generated picture draws from.
namespace bunstack::artgen::palette {

inline constexpr Color kClear{};
inline constexpr Color kCream = Color::Hex(0xFFF1D6);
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
inline constexpr Color kInk = Color::Hex(0x2B1A12);
inline constexpr Color kHighlight = Color::Hex(0xFFFFFF);
inline constexpr Color kCoin = Color::Hex(0xFFE13F);
inline constexpr Color kWarning = Color::Hex(0xFF6B3D);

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
