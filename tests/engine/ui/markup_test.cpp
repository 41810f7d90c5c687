/*
 * Checks how ParseMarkup turns text with colour tags into plain text plus spans. A span stores
 * just where it begins and an optional colour, so the tests pass the result through Runs, which
 * cuts the text at the span starts and gives pieces that are easy to compare. The parameterised
 * cases cover tags that count and tags that stay as text; the last two tests cover markup switched
 * off and the lookup of a span by byte.
 */
#include "engine/ui/markup.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// A piece of text in one colour, packed as 0xRRGGBB. No value means that no tag colours it and the
// label's own colour applies.
struct ColourRun {
    std::string text;
    std::optional<std::uint32_t> rgb;
    friend bool operator==(const ColourRun&, const ColourRun&) = default;
};

// GoogleTest uses this to print a failed comparison. The colour comes out in decimal: 0xFF0000
// reads 16711680.
std::ostream& operator<<(std::ostream& os, const ColourRun& r) {
    return os << "{\"" << r.text << "\", " << (r.rgb ? std::to_string(*r.rgb) : "label") << "}";
}

std::vector<ColourRun> Runs(const StyledText& styled) {
    std::vector<ColourRun> runs;
    for (std::size_t i = 0; i < styled.spans.size(); ++i) {
        // A span ends where the next one begins, and the last one ends with the text.
        const std::size_t end = i + 1 < styled.spans.size() ? styled.spans[i + 1].begin : styled.text.size();
        std::optional<std::uint32_t> rgb;
        if (const auto& c = styled.spans[i].color) {
            // Rounding, not truncating, matters: a channel such as 0xE1 is held as the float
            // 225/255, and scaling it back may land just below 225.
            rgb = (static_cast<std::uint32_t>(std::lround(c->r * 255.0f)) << 16) |
                  (static_cast<std::uint32_t>(std::lround(c->g * 255.0f)) << 8) |
                  static_cast<std::uint32_t>(std::lround(c->b * 255.0f));
        }
        runs.push_back({styled.text.substr(styled.spans[i].begin, end - styled.spans[i].begin), rgb});
    }
    return runs;
}

struct MarkupCase {
    const char* name;
    const char* source;
    std::vector<ColourRun> runs;
};

class MarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTest, SplitsTextIntoColouredRuns) {
    StyledText styled;
    ParseMarkup(GetParam().source, true, styled);
    EXPECT_EQ(Runs(styled), GetParam().runs);
}

// Tags nest like a stack, and [-] returns to the colour outside: in "a[FF0000]b[00FF00]c[-]d[-]e"
// the d is red again and the e has no colour. A [-] with nothing open stays as text. A tag at the
// very start leaves no empty run before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupTest,
    ::testing::Values(
        MarkupCase{"Plain", "coin 12", {{"coin 12", std::nullopt}}},
        MarkupCase{"Coloured", "coin [FFE13F]12", {{"coin ", std::nullopt}, {"12", 0xFFE13F}}},
        MarkupCase{"LowerCaseHex", "[ffe13f]x[-]y", {{"x", 0xFFE13F}, {"y", std::nullopt}}},
        MarkupCase{
            "Nested",
            "a[FF0000]b[00FF00]c[-]d[-]e",
            {{"a", std::nullopt}, {"b", 0xFF0000}, {"c", 0x00FF00}, {"d", 0xFF0000}, {"e", std::nullopt}}},
        MarkupCase{"UnclosedRunsToTheEnd", "[0000FF]blue", {{"blue", 0x0000FF}}},
        MarkupCase{"ShortTagIsText", "[FF00]x", {{"[FF00]x", std::nullopt}}},
        MarkupCase{"NonHexIsText", "[FFGG00]x", {{"[FFGG00]x", std::nullopt}}},
        MarkupCase{"LoneCloseIsText", "a[-]b", {{"a[-]b", std::nullopt}}},
        MarkupCase{"OpenBracketAtEnd", "x[", {{"x[", std::nullopt}}},
        MarkupCase{"Utf8Kept",
                   "\xEC\xBD\x94\xEC\x9D\xB8 [FFE13F]\xE3\x81\x82",
                   {{"\xEC\xBD\x94\xEC\x9D\xB8 ", std::nullopt}, {"\xE3\x81\x82", 0xFFE13F}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarkupOffTest, KeepsBracketsAsTyped) {
    StyledText styled;
    ParseMarkup("[FF0000]mine[-]", false, styled);
    EXPECT_EQ(Runs(styled), (std::vector<ColourRun>{{"[FF0000]mine[-]", std::nullopt}}));
}

// Offsets count bytes of the text with its tags removed, here "abcd", so the second span starts at
// byte 2 and not at the tag's place in the source.
TEST(MarkupSpanTest, FindsTheColourAtAByte) {
    StyledText styled;
    ParseMarkup("ab[FF0000]cd", true, styled);
    EXPECT_EQ(styled.SpanAt(0), 0u);
    EXPECT_EQ(styled.SpanAt(1), 0u);
    EXPECT_EQ(styled.SpanAt(2), 1u);
    EXPECT_EQ(styled.SpanAt(3), 1u);
}

}  // namespace
}  // namespace engine
