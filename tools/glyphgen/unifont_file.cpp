/*
 * Converts between .hex text, one glyph per line, and a Font map keyed by codepoint.
 */
#include "unifont_file.hpp"

#include <fstream>
#include <stdexcept>
#include <string>

namespace bunstack::glyphgen {

Font ReadUnifontFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file.string() + " (Debian package unifont)");
    Font glyphs;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so errors give the real position: a bad line
        // after two blank ones is reported as 3.
        ++number;
        if (line.empty()) continue;
        auto glyph = engine::ParseUnifontLine(line);
        if (!glyph)
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + " is not a glyph");
        // A codepoint listed twice keeps its later glyph.
        glyphs.insert_or_assign(glyph->codepoint, *glyph);
    }
    return glyphs;
}

void WriteUnifontFile(const std::filesystem::path& file, const Font& glyphs) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // The map key only sets the order; the text comes from the glyph itself.
    for (const auto& [codepoint, glyph] : glyphs) out << engine::FormatUnifontLine(glyph) << '\n';
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace bunstack::glyphgen
