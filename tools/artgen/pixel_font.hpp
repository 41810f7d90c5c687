#pragma once

#include "image.hpp"

#include <string_view>

namespace bunstack::artgen {

// A built-in 5x7 bitmap font (letters, digits and a little punctuation) for
// contact-sheet captions and the lettering painted into the skin.
class PixelFont {
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    static constexpr int kAdvance = 6;

    // True when the texel (x, y) of the glyph for ch is set; unknown characters draw a box.
    static bool Texel(char ch, int x, int y);

    static int TextWidth(std::string_view text, int scale = 1) {
        return text.empty() ? 0 : (static_cast<int>(text.size()) * kAdvance - 1) * scale;
    }

    // Draws text with its top-left at (x, y), each font texel scale x scale.
    static void Draw(Image& target, std::string_view text, int x, int y, Color c, int scale = 1);
};

}  // namespace bunstack::artgen
