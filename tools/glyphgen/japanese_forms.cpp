#include "japanese_forms.hpp"

namespace bunstack::glyphgen {

bool TakesJapaneseForm(char32_t cp) {
    struct Span {
        char32_t first;
        char32_t last;
    };
    static constexpr Span kSpans[] = {
        {0x3000, 0x9FFF},    // CJK punctuation, kana, CJK symbols, extension A, unified ideographs
        {0xF900, 0xFAFF},    // compatibility ideographs
        {0xFE30, 0xFE4F},    // CJK compatibility forms
        {0xFF00, 0xFFEF},    // halfwidth and fullwidth forms
        {0x20000, 0x3FFFF},  // ideographs beyond the first plane
    };
    for (const Span& span : kSpans) {
        if (cp >= span.first && cp <= span.last) return true;
    }
    return false;
}

Font WithJapaneseForms(Font base, const Font& japanese) {
    for (const auto& [codepoint, glyph] : japanese) {
        if (TakesJapaneseForm(codepoint) || !base.contains(codepoint))
            base.insert_or_assign(codepoint, glyph);
    }
    return base;
}

}  // namespace bunstack::glyphgen
