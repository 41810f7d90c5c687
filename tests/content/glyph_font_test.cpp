// The font the build made from Unifont: the glyph atlas covers every
// character of the text table, and both files are ones the engine reads.

#include "content_files.hpp"
#include "engine/render/glyph_atlas.hpp"
#include "engine/render/unifont_bank.hpp"
#include "engine/ui/unifont_metrics.hpp"
#include "engine/utf8.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path Fonts() {
    return content_test::AssetsDir() / "fonts";
}

std::map<char32_t, engine::UnifontGlyph> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in) << file;
    std::map<char32_t, engine::UnifontGlyph> glyphs;
    std::string line;
    char32_t previous = 0;
    bool first = true;
    while (std::getline(in, line)) {
        const auto glyph = engine::ParseUnifontLine(line);
        EXPECT_TRUE(glyph) << file << ": " << line;
        if (!glyph) continue;
        EXPECT_TRUE(first || glyph->codepoint > previous) << file << " is not sorted at " << line;
        previous = glyph->codepoint;
        first = false;
        glyphs.emplace(glyph->codepoint, *glyph);
    }
    return glyphs;
}

TEST(GlyphFont, TheAtlasHoldsEveryCharacterOfTheTextTableAsTheFontDrawsIt) {
    const auto atlas = ReadAll(Fonts() / "glyph_atlas.hex");
    std::ifstream table(content_test::AssetsDir() / "text" / "localization.csv", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(table), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(text.empty());
    std::set<char32_t> used;
    std::size_t pos = 0;
    while (auto cp = engine::utf8::DecodeNext(text, pos)) {
        if (engine::UnifontAdvance(*cp, 16) > 0.0f) used.insert(*cp);
    }
    engine::UnifontBank bank(Fonts() / "unifont.hex");
    for (char32_t cp : used) {
        const auto it = atlas.find(cp);
        ASSERT_NE(it, atlas.end()) << "U+" << std::hex << static_cast<unsigned>(cp);
        EXPECT_EQ(bank.Find(cp), it->second) << "U+" << std::hex << static_cast<unsigned>(cp);
        // Each glyph fills the cells the layout gives it.
        EXPECT_EQ(static_cast<float>(it->second.width), engine::UnifontAdvance(cp, 16))
            << "U+" << std::hex << static_cast<unsigned>(cp);
    }
    EXPECT_TRUE(atlas.contains(U'\uFFFD'));
    for (char32_t cp = U' '; cp <= U'~'; ++cp) EXPECT_TRUE(atlas.contains(cp));
}

TEST(GlyphFont, IdeographsAndKanaTakeTheirJapaneseForms) {
    // Unifont's own forms of these are Chinese; the Japanese ones are these.
    const std::map<char32_t, std::string> japanese = {
        {U'\u8A9E', "8A9E:00003E7E00107F10007C3E2400243E2400FF00003E7E2242224222423E7E0000"},
        {U'\u30C6', "30C6:000000000FF80000000000003FFE004000400040008000800100060000000000"},
    };
    const auto font = ReadAll(Fonts() / "unifont.hex");
    EXPECT_GT(font.size(), 57000u);  // the whole font, for what a player types
    for (const auto& [cp, line] : japanese) {
        ASSERT_TRUE(font.contains(cp));
        EXPECT_EQ(engine::FormatUnifontLine(font.at(cp)), line);
    }
}

TEST(GlyphFont, TheEngineLoadsTheAtlasWithoutComplaint) {
    engine::GlyphAtlas atlas(Fonts() / "glyph_atlas.hex",
                             std::make_unique<engine::UnifontBank>(Fonts() / "unifont.hex"));
    EXPECT_GT(atlas.GlyphCount(), 800u);
    EXPECT_EQ(atlas.Pages().size(), 1u);  // the text table fits one page
    ASSERT_TRUE(atlas.Find(U'\u00FC'));   // not in the text table: from the font
    EXPECT_TRUE(atlas.Has(U'\u00FC'));
}

}  // namespace
