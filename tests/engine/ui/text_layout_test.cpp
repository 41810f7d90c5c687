/*
 * Checks how TextLayout breaks text into lines, measures it and places the caret. Text goes
 * through ParseMarkup first, then Build lays it out with an advance function, here Unifont's,
 * which makes widths easy to count by hand. LinesOf turns the glyph ranges of each line back into
 * strings for the wrapping cases, while the later tests read sizes and caret positions straight
 * from the layout.
 */
#include "engine/ui/text_layout.hpp"

#include "engine/ui/unifont_metrics.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Lays out at size 16 with no gap between lines and returns what each line shows. Spaces dropped
// at a break are missing from the result, because the text is cut from first to last glyph of a
// line.
std::vector<std::string> LinesOf(const char* text, float maxWidth) {
    StyledText styled;
    ParseMarkup(text, true, styled);
    TextLayout layout;
    layout.Build(styled, 16, maxWidth, 0.0f, [](char32_t cp) { return UnifontAdvance(cp, 16); });
    std::vector<std::string> lines;
    for (const auto& line : layout.Lines()) {
        const auto& g = layout.Glyphs();
        // An empty line has no first or last glyph to take bytes from.
        if (line.begin == line.end) {
            lines.emplace_back();
            continue;
        }
        const std::size_t from = g[line.begin].byte;
        // The last glyph's length is added because it may take several bytes; a kana takes three.
        const std::size_t to = g[line.end - 1].byte + g[line.end - 1].length;
        lines.push_back(styled.text.substr(from, to - from));
    }
    return lines;
}

struct WrapCase {
    const char* name;
    const char* text;
    float maxWidth;  // 8 units per Latin letter, 16 per CJK one
    std::vector<std::string> lines;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksWhereAReaderExpects) {
    EXPECT_EQ(LinesOf(GetParam().text, GetParam().maxWidth), GetParam().lines);
}

// A width of 0 means no limit. Otherwise the width sets the number of lines, and the words are
// then spread evenly. "Watch a video to refill the timer" at 224 holds 28 letters a line: filling
// greedily gives 27 letters and a lone "timer", balancing gives 16 and 16. A word wider than the
// line is simply cut when full, 4, 4 and 2 letters at 32. Kana may break between characters, but
// Hangul keeps its words whole: at 64 one more syllable would fit beside the first word, yet the
// second moves down complete.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    ::testing::Values(
        WrapCase{"NoLimit", "one two three", 0, {"one two three"}},
        WrapCase{"NewlinesAlways", "a\nb\n", 0, {"a", "b", ""}},
        WrapCase{"AtSpaces", "one two three", 64, {"one two", "three"}},
        WrapCase{"SpacesDroppedAtTheCut", "ab   cd", 24, {"ab", "cd"}},
        WrapCase{"LongWordByCharacter", "abcdefghij", 32, {"abcd", "efgh", "ij"}},
        WrapCase{"CjkAnywhere",
                 "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88",
                 40,
                 {"\xE3\x81\x82\xE3\x81\x84", "\xE3\x81\x86\xE3\x81\x88"}},
        WrapCase{"HangulWordsAtSpaces",
                 "\xEB\xB2\x84\xEA\xB1\xB0 \xEB\xA7\x8C\xEB\x93\xA4\xEA\xB8\xB0",
                 64,
                 {"\xEB\xB2\x84\xEA\xB1\xB0", "\xEB\xA7\x8C\xEB\x93\xA4\xEA\xB8\xB0"}},
        WrapCase{"LatinBeforeKana", "OK\xE3\x81\x82\xE3\x81\x84", 40, {"OK\xE3\x81\x82", "\xE3\x81\x84"}},
        WrapCase{"FitsExactly", "abcd", 32, {"abcd"}},
        // Balanced: as many lines as the width needs, as even as they come.
        WrapCase{"NoLoneLastWord",
                 "Watch a video to refill the timer",
                 224,
                 {"Watch a video to", "refill the timer"}},
        WrapCase{"BalancedOverThreeLines", "aa bb cc dd ee ff gg", 80, {"aa bb cc", "dd ee", "ff gg"}},
        WrapCase{"EachParagraphOnItsOwn",
                 "one two three\nfour five six seven",
                 104,
                 {"one two three", "four five", "six seven"}},
        // A last word too long to share a line stays alone.
        WrapCase{"LongLastWordStaysAlone", "a b extraordinary", 112, {"a b", "extraordinary"}},
        WrapCase{"CjkEvenly",
                 "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A",
                 64,
                 {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86", "\xE3\x81\x88\xE3\x81\x8A"}},
        // 。 never starts a line, 「 never ends one.
        WrapCase{"NoLineStartsWithAFullStop",
                 "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x80\x82",
                 48,
                 {"\xE3\x81\x82\xE3\x81\x84", "\xE3\x81\x86\xE3\x80\x82"}},
        WrapCase{"NoLineEndsWithAnOpeningBracket",
                 "\xE3\x81\x82\xE3\x81\x84\xE3\x80\x8C\xE3\x81\x86\xE3\x81\x88",
                 48,
                 {"\xE3\x81\x82\xE3\x81\x84", "\xE3\x80\x8C\xE3\x81\x86\xE3\x81\x88"}},
        WrapCase{"HangulBalancedAtSpaces",
                 "\xEA\xB2\x8C\xEC\x9E\x84 \xEC\x9E\xAC\xEB\xA3\x8C \xEB\x8F\x84\xEA\xB0\x90 "
                 "\xEC\xB1\x84\xEC\x9B\x8C\xEC\x9A\x94",
                 160,
                 {"\xEA\xB2\x8C\xEC\x9E\x84 \xEC\x9E\xAC\xEB\xA3\x8C",
                  "\xEB\x8F\x84\xEA\xB0\x90 \xEC\xB1\x84\xEC\x9B\x8C\xEC\x9A\x94"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Latin letters are 16 wide at size 32, so "abcd" gives 64. The newline at the end opens a third,
// empty line that counts towards the height, while the gap of 4 comes only between lines.
TEST(TextLayoutTest, SizeIsTheWidestLineByAllLines) {
    StyledText styled;
    ParseMarkup("ab\nabcd\n", true, styled);
    TextLayout layout;
    layout.Build(styled, 32, 0, 4.0f, [](char32_t cp) { return UnifontAdvance(cp, 32); });
    EXPECT_EQ(layout.Size(), (Vec2{64, 3 * 32 + 2 * 4}));
    // Two lines and two gaps lie above the third: 2 * (32 + 4).
    EXPECT_FLOAT_EQ(layout.LineTop(2), 72.0f);

    // The same objects are used again, so parsing and building must replace the old result. Empty
    // text takes no height at all, unlike an empty line after a newline.
    ParseMarkup("", true, styled);
    layout.Build(styled, 32, 0, 4.0f, [](char32_t cp) { return UnifontAdvance(cp, 32); });
    EXPECT_EQ(layout.Size(), (Vec2{0, 0}));
}

// CaretAt takes a byte offset and gives the x position and the line. The Hangul syllable takes
// bytes 1 to 3 and is 16 wide, so the offsets tested go from 1 straight to 4.
TEST(TextLayoutTest, CaretSitsBetweenCharactersAndAfterBreaks) {
    StyledText styled;
    ParseMarkup("a\xED\x95\x9C\nb", true, styled);  // a 한 \n b
    TextLayout layout;
    layout.Build(styled, 16, 0, 0, [](char32_t cp) { return UnifontAdvance(cp, 16); });
    EXPECT_EQ(layout.CaretAt(0), (std::pair<float, std::size_t>{0, 0}));
    EXPECT_EQ(layout.CaretAt(1), (std::pair<float, std::size_t>{8, 0}));
    EXPECT_EQ(layout.CaretAt(4), (std::pair<float, std::size_t>{24, 0}));  // before the break
    // Just past the newline the caret is at the start of the next line; offset 6 is the end of the
    // text and still valid.
    EXPECT_EQ(layout.CaretAt(5), (std::pair<float, std::size_t>{0, 1}));
    EXPECT_EQ(layout.CaretAt(6), (std::pair<float, std::size_t>{8, 1}));
}

}  // namespace
}  // namespace engine
