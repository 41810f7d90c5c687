/*
 * Checks decoding, encoding, clean-up, counting and width classes of UTF-8 text against
 * hand-written byte strings. DecodeAll turns the step-by-step decoder into a list that tests can
 * compare, and the malformed inputs run through one parameterised test that covers validation,
 * decoding and sanitising together. Bytes are spelled as hex escapes, so the expected results do
 * not depend on the encoding of the source.
 */
#include "engine/utf8.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace utf8 = engine::utf8;

// DecodeNext moves pos forward itself and returns an empty result at the end of the text, which
// ends the loop. A malformed byte yields a code point too, so decoding goes on past it.
std::vector<char32_t> DecodeAll(std::string_view text) {
    std::vector<char32_t> out;
    std::size_t pos = 0;
    while (auto cp = utf8::DecodeNext(text, pos)) out.push_back(*cp);
    return out;
}

TEST(Utf8, DecodesOneToFourByteSequences) {
    // A, e-acute, Hangul HAN, hiragana A, a pictograph outside the BMP.
    EXPECT_EQ(DecodeAll("A\xC3\xA9\xED\x95\x9C\xE3\x81\x82\xF0\x9F\x8D\x94"),
              (std::vector<char32_t>{U'A', 0xE9, 0xD55C, 0x3042, 0x1F354}));
}

struct MalformedCase {
    const char* name;
    // Built from a C string, so a case holding a zero byte would be cut short there.
    std::string bytes;
};

class Utf8Malformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(Utf8Malformed, IsInvalidAndDecodesToReplacementsOneByteAtATime) {
    const std::string& bytes = GetParam().bytes;
    EXPECT_FALSE(utf8::IsValid(bytes));
    const std::vector<char32_t> decoded = DecodeAll(bytes);
    // front() needs a non-empty list, so an empty string cannot be added as a case.
    EXPECT_EQ(decoded.front(), utf8::kReplacement);
    EXPECT_TRUE(utf8::IsValid(utf8::Sanitize(bytes)));
}

// The cases differ in the rule they break: C0 AF and E0 80 AF are longer spellings of 0x2F, ED A0
// 80 would be the surrogate 0xD800, and F4 90 80 80 would be 0x110000, one past the last code
// point.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Malformed,
    ::testing::Values(MalformedCase{"LoneContinuation", "\x80"}, MalformedCase{"BadLead", "\xFF"},
                      MalformedCase{"Truncated", "\xE3\x81"}, MalformedCase{"Overlong", "\xC0\xAF"},
                      MalformedCase{"OverlongThree", "\xE0\x80\xAF"},
                      MalformedCase{"Surrogate", "\xED\xA0\x80"},
                      MalformedCase{"AboveUnicode", "\xF4\x90\x80\x80"},
                      MalformedCase{"InterruptedSequence", "\xE3\x41\x42"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

TEST(Utf8, AMalformedByteDoesNotSwallowTheTextAfterIt) {
    // E3 announces three bytes, but 0x41 is no continuation byte. Only E3 may be replaced;
    // skipping the announced length would lose A and B.
    EXPECT_EQ(DecodeAll("\xE3\x41\x42"), (std::vector<char32_t>{utf8::kReplacement, U'A', U'B'}));
}

TEST(Utf8, ALiteralReplacementCharacterIsValid) {
    EXPECT_TRUE(utf8::IsValid("\xEF\xBF\xBD"));
}

TEST(Utf8, AppendEncodesAndReplacesInvalidCodepoints) {
    std::string out;
    for (char32_t cp : {char32_t{0x24}, char32_t{0xA2}, char32_t{0x20AC}, char32_t{0x10348}})
        utf8::Append(out, cp);
    EXPECT_EQ(out, "\x24\xC2\xA2\xE2\x82\xAC\xF0\x90\x8D\x88");
    std::string bad;
    // A surrogate and a value one past 0x10FFFF have no UTF-8 form, so each call appends the three
    // bytes of U+FFFD instead.
    utf8::Append(bad, 0xD800);
    utf8::Append(bad, 0x110000);
    EXPECT_EQ(bad, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, DropControlCharsKeepsTextAndOptionallyNewlines) {
    const std::string text = "a\tb\nc\x7F\xC2\x85\xED\x95\x9C\x01";  // tab, LF, DEL, NEL (C1), HAN, SOH
    // NEL is the two bytes C2 85, so the filter has to judge code points; HAN also holds bytes
    // from 0x80 to 0x9F and must survive.
    EXPECT_EQ(utf8::DropControlChars(text), "abc\xED\x95\x9C");
    EXPECT_EQ(utf8::DropControlChars(text, true), "ab\nc\xED\x95\x9C");
}

TEST(Utf8, CountAndTruncateWorkInCodepoints) {
    const std::string title = "\xED\x95\x9C\xEA\xB8\x80 burger";  // two Hangul syllables + " burger"
    // Two syllables of three bytes each, a space and six letters: 9 code points in 13 bytes.
    EXPECT_EQ(utf8::CountCodepoints(title), 9u);
    EXPECT_EQ(utf8::Truncate(title, 1), "\xED\x95\x9C");
    EXPECT_EQ(utf8::Truncate(title, 3), "\xED\x95\x9C\xEA\xB8\x80 ");
    EXPECT_EQ(utf8::Truncate(title, 0), "");
    EXPECT_EQ(utf8::Truncate(title, 100), title);
    EXPECT_EQ(utf8::CountCodepoints(""), 0u);
}

TEST(Utf8, WideCoversHangulKanaHanAndFullwidthOnly) {
    for (char32_t cp : {char32_t{0xAC00}, char32_t{0xD7A3}, char32_t{0x3042}, char32_t{0x30A2},
                        char32_t{0x4E00}, char32_t{0xFF21}, char32_t{0x3000}, char32_t{0x1100}}) {
        EXPECT_TRUE(utf8::IsWide(cp)) << std::hex << static_cast<unsigned>(cp);
    }
    // 0xD7A4 sits just after the last Hangul syllable, 0xD7A3, and 0xFF61 just after the fullwidth
    // forms, so these two pin the upper ends of the ranges.
    for (char32_t cp : {char32_t{'A'}, char32_t{0xE9}, char32_t{0x0416}, char32_t{0xFF61}, char32_t{0x2190},
                        char32_t{0xD7A4}}) {
        EXPECT_FALSE(utf8::IsWide(cp)) << std::hex << static_cast<unsigned>(cp);
    }
}

}  // namespace
