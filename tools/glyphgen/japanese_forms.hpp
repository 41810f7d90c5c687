#pragma once

#include "unifont_file.hpp"

namespace bunstack::glyphgen {

// Whether a character is drawn in its Japanese form: kana, CJK punctuation
// and symbols, the ideographs and the fullwidth forms. Japanese is the only
// one of the game's languages that writes ideographs, so the font keeps one
// form of each and that is the Japanese one.
bool TakesJapaneseForm(char32_t codepoint);

// The base font with the Japanese forms in place of its own for those
// characters, and the Japanese font's characters the base font lacks.
Font WithJapaneseForms(Font base, const Font& japanese);

}  // namespace bunstack::glyphgen
