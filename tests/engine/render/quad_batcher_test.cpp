/*
 * Feeds quads and text to a QuadBatcher and reads back its batches, vertices and shapes, with no
 * GPU involved. A view is set first, because canvas positions, centred on the origin with y up,
 * turn into window pixels as quads are drawn. BeginFrame then starts an empty frame, and SetClip
 * applies to the draws after it. Draw order is kept, so a batch grows only while texture,
 * greyscale, clip and sampling stay the same.
 */
#include "engine/render/quad_batcher.hpp"

#include "engine/render/glyph_atlas.hpp"
#include "engine/render/upright_quad.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace engine {
namespace {

constexpr TextureId kTile{2};   // 16 x 16
constexpr TextureId kSheet{3};  // 64 x 32
// The same id that Textures::GlyphPage gives for page 0, so text batches can be told by it.
constexpr TextureId kGlyphPage{100};

// Stands in for the texture store. An id it doesn't know gets a size of 0 x 0, which the batcher
// must treat as nothing to draw.
class Textures final : public QuadTextures {
public:
    PixelSize Size(TextureId texture) const override {
        if (texture == kTile) return {16, 16};
        if (texture == kSheet) return {64, 32};
        if (texture == kGlyphPage) return {GlyphAtlas::kPageSize, GlyphAtlas::kPageSize};
        return {};
    }
    TextureId GlyphPage(int page) override { return TextureId{static_cast<std::uint32_t>(100 + page)}; }
};

// Leaves the colour at its default. An empty source means the whole texture.
QuadCommand Upright(TextureId texture, Rect canvas, Rect source = {}) {
    return test::UprightQuad(texture, canvas, {}, source);
}

// The batcher is built from the atlas and the texture table, so it is declared last and destroyed
// first.
class QuadBatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A font of one glyph, 'A', 8 columns by 16 rows. The unnamed stream closes at the end of
        // its statement, so the file is complete before the atlas is given its path.
        const auto file = bunstack::test::FreshTempDir() / "atlas.hex";
        std::ofstream(file) << "0041:0000000018242442427E424242420000\n";
        glyphs = std::make_unique<GlyphAtlas>(file, nullptr);
        batcher = std::make_unique<QuadBatcher>(*glyphs, textures);
    }
    Textures textures;
    std::unique_ptr<GlyphAtlas> glyphs;
    std::unique_ptr<QuadBatcher> batcher;
};

// Eight quads fall into six batches. The fourth quad uses kTile again but can't join the first
// batch, since that would draw it before the kSheet quad between them.
TEST_F(QuadBatcherTest, ConsecutiveQuadsOfOneTextureAndClipShareABatch) {
    batcher->SetView(CanvasView(720, 1280));
    batcher->BeginFrame({});
    batcher->DrawQuad(Upright(kTile, {0, 0, 32, 32}));
    batcher->DrawQuad(Upright(kTile, {40, 0, 32, 32}));
    batcher->DrawQuad(Upright(kSheet, {80, 0, 64, 32}));  // another texture
    batcher->DrawQuad(Upright(kTile, {0, 40, 32, 32}));
    QuadCommand grey = Upright(kTile, {40, 40, 32, 32});
    grey.greyscale = true;  // its greyscale copy
    batcher->DrawQuad(grey);
    batcher->SetClip(Rect{-100, -100, 200, 200});
    batcher->DrawQuad(Upright(kTile, {0, 80, 32, 32}));  // a new clip
    // Two letters from one glyph page make two quads in one batch.
    batcher->DrawText(TextCommand{"AA", 16, {0, 0}, {1, 1}, {}});
    batcher->EndFrame();

    const auto& batches = batcher->Batches();
    ASSERT_EQ(batches.size(), 6u);
    const std::uint32_t counts[] = {2, 1, 1, 1, 1, 2};
    const TextureId textures[] = {kTile, kSheet, kTile, kTile, kTile, kGlyphPage};
    // Batches lie end to end in the vertex list: they start at quads 0, 2, 3, 4, 5 and 6.
    std::uint32_t first = 0;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        EXPECT_EQ(batches[i].quadCount, counts[i]) << i;
        EXPECT_EQ(batches[i].texture, textures[i]) << i;
        EXPECT_EQ(batches[i].firstQuad, first) << i;
        first += counts[i];
    }
    EXPECT_TRUE(batches[3].greyscale);
    // With no clip set, a batch is clipped to the whole viewport.
    EXPECT_EQ(batches[0].clip, (PixelRect{0, 0, 720, 1280}));
    // The canvas centre is at (360, 640) in this window. The left edge is 360 - 100 = 260, and the
    // top edge, canvas y 100, is 640 - 100 = 540.
    EXPECT_EQ(batches[4].clip, (PixelRect{260, 540, 200, 200}));
    EXPECT_EQ(batcher->QuadCount(), 8u);
    EXPECT_EQ(batcher->Vertices().size(), 32u);
}

// Pins drawing and touch to the same mapping: if they differed, a tap would land beside the widget
// it shows.
TEST_F(QuadBatcherTest, VerticesLandWhereTapsMapBackToTheCanvasAtEveryWindowSize) {
    struct Window {
        int w, h;
    };
    // The first two windows have the canvas's 9:16 shape. The two landscape ones leave bars at the
    // sides, and 333 x 1000 leaves them above and below.
    for (Window window :
         {Window{450, 800}, Window{720, 1280}, Window{1920, 1080}, Window{333, 1000}, Window{2560, 1440}}) {
        const CanvasView view(window.w, window.h);
        batcher->SetView(view);
        batcher->BeginFrame({});
        QuadCommand quad = Upright(kSheet, {-200, 100, 300, 150}, {8, 4, 16, 8});
        // The upright corner would be (100, 250). Moving it shows that vertices come from the four
        // corners and not from a bounding rectangle.
        quad.corners[2] = {120, 270};  // a little turned: every corner is its own
        batcher->DrawQuad(quad);
        ASSERT_EQ(batcher->Vertices().size(), 4u) << window.w;
        for (int i = 0; i < 4; ++i) {
            const QuadVertex& v = batcher->Vertices()[static_cast<std::size_t>(i)];
            // Compared exactly, as both sides should come from the same conversion. The way back
            // below divides out the scale and is allowed a rounding error.
            EXPECT_EQ((Vec2{v.x, v.y}), view.CanvasToWindow(quad.corners[i])) << window.w << " corner " << i;
            const Vec2 back = view.WindowToCanvas({v.x, v.y});
            EXPECT_NEAR(back.x, quad.corners[i].x, 1e-2f) << window.w;
            EXPECT_NEAR(back.y, quad.corners[i].y, 1e-2f) << window.w;
        }
        const Rect vp = view.Viewport();
        EXPECT_EQ(batcher->Batches()[0].clip, (PixelRect{static_cast<int>(vp.x), static_cast<int>(vp.y),
                                                         static_cast<int>(vp.w), static_cast<int>(vp.h)}))
            << "bars stay clear at " << window.w;
    }
}

TEST_F(QuadBatcherTest, TextureCoordinatesShowTheSourceTheRightWayRound) {
    batcher->SetView(CanvasView(720, 1280));
    struct Case {
        bool flipX, flipY;
        float left, right, bottom, top;  // u at the left and right, v at the bottom and top
    };
    // Source x 8..24 of 64, y 4..12 of 32, texel rows running down.
    for (const Case& c : {Case{false, false, 0.125f, 0.375f, 0.375f, 0.125f},
                          Case{true, false, 0.375f, 0.125f, 0.375f, 0.125f},
                          Case{false, true, 0.125f, 0.375f, 0.125f, 0.375f}}) {
        // Starting a new frame drops the last case's vertices, so indices 0 to 3 belong to this
        // quad.
        batcher->BeginFrame({});
        QuadCommand quad = Upright(kSheet, {0, 0, 32, 16}, {8, 4, 16, 8});
        quad.flipX = c.flipX;
        quad.flipY = c.flipY;
        quad.color = {1.0f, 0.5f, 0.0f, 0.25f};
        batcher->DrawQuad(quad);
        const auto& v = batcher->Vertices();
        EXPECT_FLOAT_EQ(v[0].u, c.left);
        EXPECT_FLOAT_EQ(v[1].u, c.right);
        EXPECT_FLOAT_EQ(v[0].v, c.bottom);
        EXPECT_FLOAT_EQ(v[3].v, c.top);
        // Channels are rounded to the nearest byte, not cut: 0.5 * 255 = 127.5 gives 128 and 0.25
        // * 255 = 63.75 gives 64.
        EXPECT_EQ(v[2].color, (VertexColor{255, 128, 0, 64}));
    }
}

// Smoothing depends on the size in window pixels, not in canvas units. Both letters share a page
// and a clip, yet the differing flag keeps them in separate batches.
TEST_F(QuadBatcherTest, ShrunkTexelsAreSampledSmoothlyAndEnlargedOnesSharply) {
    batcher->SetView(CanvasView(450, 800));  // 0.625 of the canvas
    batcher->BeginFrame({});
    batcher->DrawQuad(Upright(kTile, {0, 0, 88, 88}));            // 16 texels over 55 pixels
    batcher->DrawText(TextCommand{"A", 16, {0, 0}, {1, 1}, {}});  // 16 texels over 10 pixels
    batcher->DrawText(TextCommand{"A", 32, {0, 0}, {1, 1}, {}});  // 16 texels over 20 pixels
    ASSERT_EQ(batcher->Batches().size(), 3u);
    EXPECT_FALSE(batcher->Batches()[0].smooth);
    EXPECT_TRUE(batcher->Batches()[1].smooth);
    EXPECT_FALSE(batcher->Batches()[2].smooth);

    batcher->SetView(CanvasView(720, 1280));
    batcher->BeginFrame({});
    batcher->DrawText(TextCommand{"A", 16, {0, 0}, {1, 1}, {}});  // one to one
    EXPECT_FALSE(batcher->Batches()[0].smooth);
}

// Quads that could change no pixel are dropped before they reach the vertex list, so they open no
// batch either.
TEST_F(QuadBatcherTest, LeavesOutWhatNoOneWouldSee) {
    batcher->SetView(CanvasView(720, 1280));
    batcher->BeginFrame({});
    QuadCommand clear = Upright(kTile, {0, 0, 10, 10});
    // 0.001 * 255 is about 0.26, which rounds to an alpha byte of 0.
    clear.color.a = 0.001f;
    batcher->DrawQuad(clear);
    // The canvas reaches up to y = 640, half of 1280.
    batcher->DrawQuad(Upright(kTile, {0, 700, 50, 50}));        // above the canvas
    batcher->DrawQuad(Upright(TextureId{77}, {0, 0, 10, 10}));  // a texture no one has
    batcher->SetClip(Rect{0, 0, 100, 100});
    // Spans x from -200 to -150, while the clip starts at 0.
    batcher->DrawQuad(Upright(kTile, {-200, 0, 50, 50}));  // beside the clip
    batcher->SetClip(Rect{0, 0, 0, 100});
    batcher->DrawQuad(Upright(kTile, {0, 0, 50, 50}));  // under an empty clip
    // The clip with zero width still applies, so text is dropped by the same rule as quads.
    batcher->DrawText(TextCommand{"A", 16, {0, 50}, {1, 1}, {}});
    EXPECT_EQ(batcher->QuadCount(), 0u);
    EXPECT_TRUE(batcher->Batches().empty());

    // Half inside the clip: kept, and the clip cuts it.
    batcher->SetClip(Rect{0, 0, 100, 100});
    batcher->DrawQuad(Upright(kTile, {-25, 0, 50, 50}));
    EXPECT_EQ(batcher->QuadCount(), 1u);
}

// Shapes are kept on request, one per quad, and describe what a quad amounts to once its corners
// and flips are combined.
TEST_F(QuadBatcherTest, ShapesTellUprightWholeTexelCopiesWithTheirMirroring) {
    batcher->SetView(CanvasView(720, 1280));
    batcher->KeepShapes(true);
    batcher->BeginFrame({});
    QuadCommand mirrored = Upright(kSheet, {0, 0, 32, 16}, {8, 4, 16, 8});
    std::swap(mirrored.corners[0], mirrored.corners[1]);  // a node scaled by -1 across
    std::swap(mirrored.corners[2], mirrored.corners[3]);
    batcher->DrawQuad(mirrored);
    // Half a texel short in width, so the source no longer covers whole texels even though the
    // quad is upright.
    batcher->DrawQuad(Upright(kSheet, {0, 0, 32, 16}, {8, 4, 15.5f, 8}));
    QuadCommand turned = Upright(kSheet, {0, 0, 32, 16});
    turned.corners[2] = {40, 20};
    batcher->DrawQuad(turned);

    const auto& shapes = batcher->Shapes();
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_TRUE(shapes[0].upright && shapes[0].wholeTexels);
    // The command's own flipX is false; the mirroring is read from the swapped corners.
    EXPECT_TRUE(shapes[0].flipX);
    EXPECT_FALSE(shapes[0].flipY);
    // In window pixels with y down: x is 360 + 0, and the top edge is 640 - 16 = 624.
    EXPECT_EQ(shapes[0].target, (Rect{360, 624, 32, 16}));
    EXPECT_EQ(shapes[0].source, (Rect{8, 4, 16, 8}));
    EXPECT_FALSE(shapes[1].wholeTexels);
    EXPECT_FALSE(shapes[2].upright);
}

// Each quad adds 4 to the pattern 0, 1, 2, 0, 2, 3. The last index of a full batch is 4n - 1,
// which must fit 16 bits without wrapping, so n can be at most 16384 (index 65535).
TEST(QuadIndices, TwoTrianglesPerQuadFromTheBatchsFirstVertex) {
    const auto indices = QuadBatcher::QuadIndices(2);
    EXPECT_EQ(std::vector<std::uint16_t>(indices.begin(), indices.end()),
              (std::vector<std::uint16_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    const auto most = QuadBatcher::QuadIndices(QuadBatcher::kMaxBatchQuads);
    EXPECT_EQ(most.size(), QuadBatcher::kMaxBatchQuads * 6u);
    EXPECT_EQ(most.back(), QuadBatcher::kMaxBatchQuads * 4 - 1);
}

}  // namespace
}  // namespace engine
