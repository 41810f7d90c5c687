/*
 * Builds glyph atlases from small hex font files and inspects the packed pixels. Each line of such
 * a file is a code point and its bitmap; GlyphAtlas packs the glyphs of its own file into pages
 * when constructed and, given a UnifontBank, takes further ones from there when Find first asks.
 * The tests read texels back through Pages() and cover placement, the replacement glyph and the
 * reporting of bad input.
 */
#include "engine/render/glyph_atlas.hpp"

#include "engine/services/log_capture.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// 32 hex digits make a glyph 8 wide and 16 tall, two digits a row; 64 digits make one 16 wide,
// four digits a row.
constexpr const char* kA = "0041:0000000018242442427E424242420000";
constexpr const char* kReplacement = "FFFD:0000007E665A5A7A76767E76767E0000";

fs::path Write(const fs::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file, std::ios::binary);
    for (const auto& line : lines) out << line << '\n';
    return file;
}

// A wide glyph whose top row spells its index, so each one is told apart.
std::string WideGlyph(char32_t cp, int index) {
    // Four digits, a colon and four more take 9 characters and a terminator. The 60 F's appended
    // below fill the other 15 rows.
    char head[16];
    std::snprintf(head, sizeof head, "%04X:%04X", static_cast<unsigned>(cp), static_cast<unsigned>(index));
    return std::string(head) + std::string(60, 'F');
}

// Coordinates count from the glyph's upper-left texel. They may be -1 to read the gap beside it,
// as long as that texel is still on the page.
std::uint32_t PixelAt(const GlyphAtlas& atlas, const GlyphAtlas::Glyph& glyph, int x, int y) {
    const auto& page = atlas.Pages()[static_cast<std::size_t>(glyph.page)];
    return page.pixels[static_cast<std::size_t>(glyph.y + y) * GlyphAtlas::kPageSize + glyph.x + x];
}

class GlyphAtlasTest : public ::testing::Test {
protected:
    fs::path dir = bunstack::test::FreshTempDir();
};

TEST_F(GlyphAtlasTest, PacksTheAtlasFileAsWhiteTexelsShapedByTheGlyph) {
    GlyphAtlas atlas(Write(dir / "atlas.hex", {kA, kReplacement}), nullptr);
    EXPECT_EQ(atlas.GlyphCount(), 2u);
    ASSERT_EQ(atlas.Pages().size(), 1u);
    const GlyphAtlas::Glyph* a = atlas.Find(U'A');
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width, 8);
    EXPECT_FALSE(a->blank);
    const auto bits = ParseUnifontLine(kA);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(PixelAt(atlas, *a, x, y), bits->Lit(x, y) ? GlyphAtlas::kInk : GlyphAtlas::kPaper)
                << x << "," << y;
        }
    }
    // Glyphs do not overlap.
    const GlyphAtlas::Glyph* box = atlas.Find(U'\uFFFD');
    ASSERT_TRUE(box);
    // A different page or a different row is enough to keep two glyphs apart; within one row, one
    // of them must end before the other begins.
    EXPECT_TRUE(box->page != a->page || box->y != a->y || box->x >= a->x + a->width ||
                a->x >= box->x + box->width);
}

TEST_F(GlyphAtlasTest, TakesOtherCharactersFromTheFontWhenFirstAsked) {
    const fs::path bank = Write(dir / "font.hex", {kA, "00E9:" + std::string(32, 'F'), kReplacement});
    GlyphAtlas atlas(Write(dir / "atlas.hex", {kA, kReplacement}), std::make_unique<UnifontBank>(bank));
    const std::uint64_t before = atlas.Pages()[0].revision;
    // Has must not fetch the glyph from the font: it answers false until Find has packed it.
    EXPECT_FALSE(atlas.Has(U'\u00E9'));
    const GlyphAtlas::Glyph* e = atlas.Find(U'\u00E9');
    ASSERT_TRUE(e);
    EXPECT_TRUE(atlas.Has(U'\u00E9'));
    EXPECT_EQ(PixelAt(atlas, *e, 0, 0), GlyphAtlas::kInk);
    EXPECT_GT(atlas.Pages()[0].revision, before);  // a renderer knows to upload the page again
    // Asking again must return the same pointer, so the glyph is packed once and not copied into a
    // second cell.
    EXPECT_EQ(atlas.Find(U'\u00E9'), e);
}

TEST_F(GlyphAtlasTest, ACharacterNoOneHasIsTheReplacementAndAControlIsNothing) {
    GlyphAtlas atlas(Write(dir / "atlas.hex", {kA, kReplacement}),
                     std::make_unique<UnifontBank>(dir / "missing-font.hex"));
    // The capture starts after the atlas is built, so the message counted below has to come from a
    // lookup. Two characters are asked for, yet the missing font is reported once.
    bunstack_test::LogCapture log;
    EXPECT_EQ(atlas.Find(U'\u4E00'), atlas.Find(U'\uFFFD'));
    EXPECT_EQ(atlas.Find(U'\u4E01'), atlas.Find(U'\uFFFD'));
    EXPECT_EQ(log.CountContaining("missing-font.hex"), 1u);  // said once
    EXPECT_EQ(atlas.Find(U'\n'), nullptr);
    // Control characters beyond ASCII count too: they give null, not the replacement glyph.
    EXPECT_EQ(atlas.Find(U'\u0085'), nullptr);

    GlyphAtlas bare(Write(dir / "bare.hex", {kA}), nullptr);
    // With neither the character nor a replacement in the atlas the answer is null, so callers
    // must be ready for it.
    EXPECT_EQ(bare.Find(U'\u4E00'), nullptr);
}

TEST_F(GlyphAtlasTest, FillsPageAfterPageWithAGapBetweenGlyphs) {
    // 30 wide glyphs a row and 30 rows a page, 17 texels apart.
    std::vector<std::string> lines;
    lines.reserve(930);
    for (int i = 0; i < 930; ++i) lines.push_back(WideGlyph(static_cast<char32_t>(0x4E00 + i), i));
    GlyphAtlas atlas(Write(dir / "atlas.hex", lines), nullptr);
    // The first page takes 30 x 30 = 900 glyphs, so 30 of the 930 go on to a second. The step of
    // 17 is 16 texels of glyph and 1 of gap; index 30 therefore opens the second row at y = 17,
    // and index 899 sits in the last cell at 29 * 17 both ways.
    ASSERT_EQ(atlas.Pages().size(), 2u);
    const GlyphAtlas::Glyph* second = atlas.Find(static_cast<char32_t>(0x4E00 + 1));
    const GlyphAtlas::Glyph* below = atlas.Find(static_cast<char32_t>(0x4E00 + 30));
    const GlyphAtlas::Glyph* last = atlas.Find(static_cast<char32_t>(0x4E00 + 899));
    const GlyphAtlas::Glyph* next = atlas.Find(static_cast<char32_t>(0x4E00 + 900));
    EXPECT_EQ(second->x, 17);
    EXPECT_EQ(below->x, 0);
    EXPECT_EQ(below->y, 17);
    EXPECT_EQ(last->page, 0);
    EXPECT_EQ(last->x, 29 * 17);
    EXPECT_EQ(last->y, 29 * 17);
    EXPECT_EQ(next->page, 1);
    EXPECT_EQ(next->x, 0);
    EXPECT_EQ(next->y, 0);
    // Each glyph keeps its own pixels: index 900 (0x0384) lights column 6 of its top row, not 5.
    EXPECT_EQ(PixelAt(atlas, *next, 6, 0), GlyphAtlas::kInk);
    // 0x0384 is 0000 0011 1000 0100 in binary, so counted from 0 at the left, column 6 is its
    // first lit one.
    EXPECT_EQ(PixelAt(atlas, *next, 5, 0), GlyphAtlas::kPaper);
    // The gaps stay paper.
    EXPECT_EQ(PixelAt(atlas, *second, -1, 3), GlyphAtlas::kPaper);
    EXPECT_EQ(PixelAt(atlas, *below, 3, -1), GlyphAtlas::kPaper);
}

TEST_F(GlyphAtlasTest, AMissingAtlasIsNamedAndBrokenLinesAreSkipped) {
    try {
        GlyphAtlas atlas(dir / "nowhere.hex", nullptr);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("nowhere.hex"), std::string::npos);
    }
    bunstack_test::LogCapture log;
    // The first line has no code point and the third has 2 digits where 32 or 64 are needed. Both
    // are skipped and told in one message, while the good line between them is kept.
    GlyphAtlas atlas(Write(dir / "atlas.hex", {"garbage", kA, "0042:12"}), nullptr);
    EXPECT_TRUE(atlas.Has(U'A'));
    EXPECT_EQ(atlas.GlyphCount(), 1u);
    EXPECT_EQ(log.CountContaining("2 lines are not glyphs (the first is line 1)"), 1u);
}

}  // namespace
}  // namespace engine
