/*
 * Sums the advances of single codepoints into the width of one line; a newline counts as a control
 * character, adding neither width nor height.
 */
#include "engine/ui/unifont_metrics.hpp"

#include "engine/utf8.hpp"

namespace engine {

float UnifontAdvance(char32_t cp, int fontSize) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return 0.0f;
    const float cells = utf8::IsWide(cp) ? 2.0f : 1.0f;
    // A wide glyph at size 24: 2 * 8 * 24 / 16 = 24 units.
    return cells * 8.0f * static_cast<float>(fontSize) / 16.0f;
}

Vec2 MeasureUnifont(std::string_view utf8, int fontSize) {
    float width = 0.0f;
    std::size_t pos = 0;
    while (auto cp = utf8::DecodeNext(utf8, pos)) width += UnifontAdvance(*cp, fontSize);
    return {width, static_cast<float>(fontSize)};
}

}  // namespace engine
