#pragma once

#include "engine/math.hpp"

#include <string_view>

namespace engine {

// Unifont's cell grid: at size 16 a half-width glyph advances 8 units and a
// wide one (Hangul, CJK, kana, fullwidth forms) 16; other sizes scale by
// size / 16. Control characters take no room.
float UnifontAdvance(char32_t cp, int fontSize);

// One line of UTF-8: width is the sum of advances, height the font size.
Vec2 MeasureUnifont(std::string_view utf8, int fontSize);

}  // namespace engine
