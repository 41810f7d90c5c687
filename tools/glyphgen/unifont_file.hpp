#pragma once

#include "engine/render/unifont_glyph.hpp"

#include <filesystem>
#include <map>

namespace bunstack::glyphgen {

using Font = std::map<char32_t, engine::UnifontGlyph>;

// Every glyph of a Unifont .hex file. Throws std::runtime_error naming the
// file (and the line) when it is missing or a line is not a glyph.
Font ReadUnifontFile(const std::filesystem::path& file);

// Writes glyphs in codepoint order, one line each. Throws naming the file.
void WriteUnifontFile(const std::filesystem::path& file, const Font& glyphs);

}  // namespace bunstack::glyphgen
