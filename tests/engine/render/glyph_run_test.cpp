/*
 * Draws short texts through DrawGlyphRun into a null backend and checks the corners, source cells,
 * texture and colour of the quads. The fixture's atlas holds a space, a narrow glyph and a wide
 * one, so that mixed advances can be tested, and the drawn width is compared with what
 * MeasureUnifont reports.
 */
#include "engine/render/glyph_run.hpp"

#include "engine/backend/null/null_render_backend.hpp"
#include "engine/render/glyph_atlas.hpp"
#include "engine/ui/unifont_metrics.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

class GlyphRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path file = bunstack::test::FreshTempDir() / "atlas.hex";
        // The temporary stream closes at the end of the statement, before GlyphAtlas reads the
        // file.
        std::ofstream(file) << "0020:" << std::string(32, '0') << "\n"
                            << "0041:0000000018242442427E424242420000\n"
                            << "AC00:" << std::string(64, 'F') << "\n";
        atlas = std::make_unique<GlyphAtlas>(file, nullptr);
    }

    // Returns the sink's own list, so look at the result before calling Run again.
    const std::vector<NullRenderBackend::DrawnQuad>& Run(const TextCommand& text) {
        sink.BeginFrame({});
        // Page 0 maps to texture 100, which shows that the id comes from this callback.
        DrawGlyphRun(
            text, *atlas, [](int page) { return TextureId{static_cast<std::uint32_t>(100 + page)}; }, sink);
        sink.EndFrame();
        return sink.Quads();
    }

    std::unique_ptr<GlyphAtlas> atlas;
    NullRenderBackend sink;
};

TEST_F(GlyphRunTest, GlyphsAdvanceByTheCellsTheLayoutMeasured) {
    const auto& quads = Run(TextCommand{"A \uAC00A", 16, {-100, 50}, {1, 1}, Color::Hex(0xFF0000)});
    // The space draws nothing but takes its cell.
    ASSERT_EQ(quads.size(), 3u);
    // The first A and the space take 8 each, putting the wide glyph at -100 + 16 = -84; its 16 put
    // the last A at -68.
    const float lefts[] = {-100, -84, -68};
    const float widths[] = {8, 16, 8};
    for (std::size_t i = 0; i < 3; ++i) {
        const QuadCommand& q = quads[i].quad;
        EXPECT_EQ(q.corners[3], (Vec2{lefts[i], 50})) << i;              // upper-left at the pen
        EXPECT_EQ(q.corners[1], (Vec2{lefts[i] + widths[i], 34})) << i;  // 16 units tall
        EXPECT_EQ(q.source.w, widths[i]) << i;
        EXPECT_EQ(q.source.h, 16.0f);
        EXPECT_EQ(q.texture, TextureId{100});
        EXPECT_EQ(q.color, Color::Hex(0xFF0000));
    }
    const float measured = MeasureUnifont("A \uAC00A", 16).x;
    // From the first quad's left edge at -100 to the last one's right edge at -60 is 40, the sum 8
    // + 8 + 16 + 8.
    EXPECT_EQ(quads.back().quad.corners[1].x - quads.front().quad.corners[0].x, measured);
    EXPECT_EQ(quads[0].quad.source, quads[2].quad.source);  // one cell per character
}

TEST_F(GlyphRunTest, SizeAndScaleStretchTheCellsFromAWholeUnit) {
    const auto& quads = Run(TextCommand{"AA", 32, {10.4f, 20.6f}, {0.5f, 2.0f}, {}});
    ASSERT_EQ(quads.size(), 2u);
    // Size 32 doubles the 16 px font, the scale stretches it again; the
    // line starts at the nearest whole unit.
    EXPECT_EQ(quads[0].quad.corners[3], (Vec2{10, 21}));
    // Width is 8 * 2 * 0.5 = 8, from 10 to 18; height is 16 * 2 * 2 = 64, downwards from 21.
    EXPECT_EQ(quads[0].quad.corners[1], (Vec2{18, 21 - 64}));
    EXPECT_EQ(quads[1].quad.corners[0].x, 18.0f);
}

TEST_F(GlyphRunTest, InvisibleTextDrawsNothing) {
    // Three ways to draw nothing: a fully transparent colour, an empty string, and control
    // characters, which have no glyph.
    EXPECT_TRUE(Run(TextCommand{"AA", 16, {}, {1, 1}, Color::Hex(0xFFFFFF, 0.0f)}).empty());
    EXPECT_TRUE(Run(TextCommand{"", 16, {}, {1, 1}, {}}).empty());
    EXPECT_TRUE(Run(TextCommand{"\n\t", 16, {}, {1, 1}, {}}).empty());
}

}  // namespace
}  // namespace engine
