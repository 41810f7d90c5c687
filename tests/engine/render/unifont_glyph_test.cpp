/*
 * Parses single lines of the Unifont hex format, a codepoint, a colon and a bitmap, and writes
 * them back. The number of digits sets the width: 32 for 8 columns, 64 for 16. Malformed lines
 * give an empty result.
 */
#include "engine/render/unifont_glyph.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(UnifontGlyph, ReadsNarrowAndWideGlyphsTopRowFirstLeftmostBitFirst) {
    // 'A' (8 columns) and a 16-column glyph with its corners lit.
    const auto narrow = ParseUnifontLine("0041:0000000018242442427E424242420000");
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->codepoint, U'A');
    EXPECT_EQ(narrow->width, 8);
    // Lit takes the column first, then the row, both counted from the top left.
    EXPECT_FALSE(narrow->Lit(3, 3));
    EXPECT_TRUE(narrow->Lit(3, 4));  // row 4 is 0x18: 00011000
    EXPECT_TRUE(narrow->Lit(2, 5));  // row 5 is 0x24: 00100100
    EXPECT_FALSE(narrow->Lit(3, 5));
    EXPECT_TRUE(narrow->Lit(6, 7));  // row 7 is 0x42: 01000010
    EXPECT_TRUE(narrow->Lit(1, 11));

    // 4 + 56 + 4 = 64 digits. The carriage return at the end is not counted as a digit, so files
    // with Windows line ends parse too.
    const auto wide = ParseUnifontLine("AC00:8001" + std::string(56, '0') + "0000\r");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->codepoint, U'\uAC00');
    EXPECT_EQ(wide->width, 16);
    EXPECT_TRUE(wide->Lit(0, 0));
    EXPECT_TRUE(wide->Lit(15, 0));
    EXPECT_FALSE(wide->Lit(1, 0));
    EXPECT_FALSE(wide->Blank());
    EXPECT_TRUE(ParseUnifontLine("0020:" + std::string(32, '0'))->Blank());
}

// The text must match exactly: capital hex digits, leading zeros kept in the codepoint, and five
// digits where it needs them.
TEST(UnifontGlyph, WritesTheLineItReads) {
    const std::string lines[] = {"0041:0000000018242442427E424242420000",
                                 "65E5:00000FF8080808080808080808080FF80808080808080808080808080FF80000",
                                 "2000B:" + std::string(63, '0') + "1"};
    for (const std::string& line : lines) {
        const auto glyph = ParseUnifontLine(line);
        ASSERT_TRUE(glyph) << line;
        EXPECT_EQ(FormatUnifontLine(*glyph), line);
    }
}

// Near misses, each wrong in one respect. A bitmap one digit too short or too long is refused
// rather than padded or cut, and 110000 is one past the last Unicode codepoint, 10FFFF.
TEST(UnifontGlyph, RefusesWhatIsNotAGlyphLine) {
    for (const std::string& line : std::initializer_list<std::string>{
             "",
             "0041",                                      // no bitmap
             "41:0000000018242442427E424242420000",       // codepoint too short
             "0041:0000000018242442427E42424242000",      // 31 digits
             "0041:0000000018242442427E4242424200000",    // 33 digits
             "0041:0000000018242442427E42424242000G",     // not hex
             "1234567:0000000018242442427E424242420000",  // codepoint too long
             "110000:0000000018242442427E424242420000",   // beyond Unicode
             "00G1:0000000018242442427E424242420000",
         }) {
        EXPECT_FALSE(ParseUnifontLine(line)) << '"' << line << '"';
    }
}

}  // namespace
}  // namespace engine
