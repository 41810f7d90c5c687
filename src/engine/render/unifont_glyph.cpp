/*
 * Converts between a line of hex text and a glyph's bitmap. Parsing is strict: a bad length or
 * digit rejects the whole line. Both widths keep their leftmost column in bit 15, and formatting
 * relies on that.
 */
#include "engine/render/unifont_glyph.hpp"

#include <charconv>

namespace engine {

namespace {

// Reads exactly `digits` hex digits from the start of text into value.
bool ReadHex(std::string_view text, std::size_t digits, std::uint32_t& value) {
    if (text.size() < digits) return false;
    const char* end = text.data() + digits;
    const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
    // from_chars stops quietly at the first character that is not a hex digit, so "00G1" parses as
    // 0; comparing the stop position rejects it.
    return error == std::errc() && stop == end;
}

}  // namespace

bool UnifontGlyph::Blank() const {
    for (std::uint16_t row : rows) {
        if (row != 0) return false;
    }
    return true;
}

std::optional<UnifontGlyph> ParseUnifontLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t colon = line.find(':');
    // The colon's position is the number of codepoint digits, so 4 to 6 are accepted.
    if (colon == std::string_view::npos || colon < 4 || colon > 6) return std::nullopt;
    std::uint32_t codepoint = 0;
    if (!ReadHex(line, colon, codepoint) || codepoint > 0x10FFFF) return std::nullopt;

    const std::string_view bits = line.substr(colon + 1);
    UnifontGlyph glyph;
    glyph.codepoint = codepoint;
    constexpr std::size_t kRows = UnifontGlyph::kHeight;
    if (bits.size() == 2 * kRows) {
        glyph.width = 8;
    } else if (bits.size() == 4 * kRows) {
        glyph.width = 16;
    } else {
        return std::nullopt;
    }
    // 32 digits make 2 per row and 64 make 4.
    const std::size_t perRow = bits.size() / kRows;
    for (std::size_t y = 0; y < kRows; ++y) {
        std::uint32_t row = 0;
        if (!ReadHex(bits.substr(y * perRow), perRow, row)) return std::nullopt;
        // An 8-wide row moves to the high byte: 0x18 becomes 0x1800, so Lit can test bit 15 - x
        // for either width.
        glyph.rows[y] = static_cast<std::uint16_t>(glyph.width == 8 ? row << 8 : row);
    }
    return glyph;
}

std::string FormatUnifontLine(const UnifontGlyph& glyph) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string line;
    std::uint32_t cp = glyph.codepoint;
    // At least four digits, zero-padded: 0x41 is written as 0041, and 0x1F600 takes five.
    const int codeDigits = cp > 0xFFFFF ? 6 : cp > 0xFFFF ? 5 : 4;
    for (int i = codeDigits - 1; i >= 0; --i) line += kDigits[(cp >> (4 * i)) & 0xF];
    line += ':';
    const int rowDigits = glyph.width == 16 ? 4 : 2;
    for (std::uint16_t row : glyph.rows) {
        // Digits come from the top of the row: an 8-wide 0x1800 gives "18" and its empty low byte
        // is left out.
        for (int i = 3; i >= 4 - rowDigits; --i) line += kDigits[(row >> (4 * i)) & 0xF];
    }
    return line;
}

}  // namespace engine
