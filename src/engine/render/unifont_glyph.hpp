#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One glyph of Unifont's .hex form: "XXXX:" and 32 hex digits (8 columns)
// or 64 (16 columns) for the 16 rows, top row first, leftmost pixel in the
// highest bit.
struct UnifontGlyph {
    static constexpr int kHeight = 16;

    char32_t codepoint = 0;
    int width = 8;                              // 8 or 16 columns
    std::array<std::uint16_t, kHeight> rows{};  // leftmost column in bit 15, for either width

    bool Lit(int x, int y) const { return (rows[static_cast<std::size_t>(y)] >> (15 - x)) & 1u; }
    bool Blank() const;
    friend bool operator==(const UnifontGlyph&, const UnifontGlyph&) = default;
};

// Reads one line (a trailing '\r' is allowed); nullopt when it is not a
// glyph line.
std::optional<UnifontGlyph> ParseUnifontLine(std::string_view line);

// The line for a glyph, without the newline: the form ParseUnifontLine reads.
std::string FormatUnifontLine(const UnifontGlyph& glyph);

}  // namespace engine
