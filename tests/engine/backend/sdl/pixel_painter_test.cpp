#include "engine/backend/sdl/pixel_painter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kGreen = 0xFF00FF00u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kClearTexel = 0x00FFFFFFu;

// Pixels to paint on or sample from, w x h, filled with one colour.
struct Pixels {
    Pixels(int width, int height, std::uint32_t fill)
        : w(width), h(height), data(static_cast<std::size_t>(width * height), fill) {}
    PixelBlock Block() { return {data.data(), w, h, w}; }
    TexelBlock Texels() const { return {data.data(), w, h, w}; }
    std::uint32_t At(int x, int y) const { return data[static_cast<std::size_t>(y * w + x)]; }
    std::vector<std::uint32_t> Row(int y) const { return {data.begin() + y * w, data.begin() + (y + 1) * w}; }

    int w;
    int h;
    std::vector<std::uint32_t> data;
};

TEST(PixelPainterTest, FillsOpaqueAndBlendsTranslucent) {
    Pixels target(4, 1, kBlack);
    PixelPainter painter(target.Block());
    painter.Fill(Rect{0, 0, 2, 1}, Tint{0, 255, 0, 255});
    painter.Fill(Rect{2, 0, 2, 1}, Tint{255, 255, 255, 128});
    EXPECT_EQ(target.Row(0), (std::vector<std::uint32_t>{kGreen, kGreen, 0xFF808080u, 0xFF808080u}));
}

TEST(PixelPainterTest, AClearShowsWhereTheFrameLeavesItUncovered) {
    Pixels target(3, 1, kBlack);
    PixelPainter painter(target.Block());
    painter.Clear(kRed);
    painter.Fill(Rect{1, 0, 1, 1}, Tint{0, 0, 255, 255});
    painter.Settle();
    EXPECT_EQ(target.Row(0), (std::vector<std::uint32_t>{kRed, kBlue, kRed}));

    // Covered in full, the clear colour never shows.
    painter.Clear(kRed);
    painter.Fill(Rect{0, 0, 3, 1}, Tint{255, 255, 255, 255});
    painter.Settle();
    EXPECT_EQ(target.Row(0), (std::vector<std::uint32_t>(3, kWhite)));
}

TEST(PixelPainterTest, BlitsEnlargedMirroredAndTinted) {
    Pixels texture(3, 1, kRed);
    texture.data = {kRed, kBlue, kClearTexel};
    const int redBlue[4] = {0, 0, 2, 1};
    struct Case {
        bool flipX;
        Tint tint;
        std::vector<std::uint32_t> row;
    };
    const Case cases[] = {
        {false, Tint{}, {kRed, kRed, kBlue, kBlue}},
        {true, Tint{}, {kBlue, kBlue, kRed, kRed}},
        {false, Tint{0, 255, 255, 255}, {kBlack, kBlack, kBlue, kBlue}},
    };
    for (const Case& c : cases) {
        Pixels target(4, 2, kWhite);
        PixelPainter painter(target.Block());
        painter.Blit(texture.Texels(), redBlue, Rect{0, 0, 4, 2}, c.flipX, false, c.tint);
        EXPECT_EQ(target.Row(0), c.row) << "flip " << c.flipX;
        EXPECT_EQ(target.Row(1), c.row) << "flip " << c.flipX;
    }

    // A clear texel leaves what is below.
    Pixels target(2, 1, kGreen);
    PixelPainter painter(target.Block());
    const int clear[4] = {2, 0, 1, 1};
    painter.Blit(texture.Texels(), clear, Rect{0, 0, 2, 1}, false, false, Tint{});
    EXPECT_EQ(target.Row(0), (std::vector<std::uint32_t>(2, kGreen)));
}

TEST(PixelPainterTest, PaintsOnlyInsideTheClip) {
    Pixels texture(1, 1, kRed);
    const int whole[4] = {0, 0, 1, 1};
    Pixels target(4, 1, kBlack);
    PixelPainter painter(target.Block());
    painter.SetClip(1, 0, 3, 1);
    painter.Blit(texture.Texels(), whole, Rect{-2, 0, 8, 1}, false, false, Tint{});
    painter.Fill(Rect{0, 0, 4, 1}, Tint{0, 0, 255, 128});
    const std::uint32_t purple = 0xFF7F0080u;  // half blue over red
    EXPECT_EQ(target.Row(0), (std::vector<std::uint32_t>{kBlack, purple, purple, kBlack}));

    painter.SetClip(2, 0, 2, 1);  // empty: nothing at all
    painter.Fill(Rect{0, 0, 4, 1}, Tint{});
    EXPECT_EQ(target.At(2, 0), purple);
}

TEST(PixelPainterTest, MapsATurnedQuadOntoItsTexels) {
    // 2x2 texels: red, blue on top; green, white below.
    Pixels texture(2, 2, kRed);
    texture.data = {kRed, kBlue, kGreen, kWhite};
    Pixels target(4, 4, kBlack);
    PixelPainter painter(target.Block());
    // A quarter turn: the bottom edge of the picture runs down the left side.
    const Vec2 corners[4] = {{0, 0}, {0, 4}, {4, 4}, {4, 0}};
    painter.Map(texture.Texels(), Rect{0, 0, 2, 2}, corners, false, false, Tint{});
    EXPECT_EQ(target.At(0, 0), kGreen);
    EXPECT_EQ(target.At(0, 3), kWhite);
    EXPECT_EQ(target.At(3, 0), kRed);
    EXPECT_EQ(target.At(3, 3), kBlue);

    // Pixels whose centres fall outside a smaller quad stay as they were.
    Pixels small(4, 4, kBlack);
    PixelPainter smallPainter(small.Block());
    const Vec2 diamond[4] = {{2, 0}, {4, 2}, {2, 4}, {0, 2}};
    smallPainter.Map(texture.Texels(), Rect{0, 0, 2, 2}, diamond, false, false, Tint{});
    EXPECT_EQ(small.At(0, 0), kBlack);
    EXPECT_EQ(small.At(3, 3), kBlack);
    EXPECT_NE(small.At(1, 1), kBlack);
    EXPECT_NE(small.At(2, 2), kBlack);
}

// At a window's scale pieces land between pixels: neighbours that share an
// edge cover every pixel between them once, with no seam and no overlap.
TEST(PixelPainterTest, PiecesSharingAnEdgeMeetWithoutAGap) {
    Pixels texture(1, 1, kWhite);
    const int whole[4] = {0, 0, 1, 1};
    const float edges[] = {0.0f, 10.6f, 20.9f, 31.5f, 40.2f, 50.0f};
    for (bool fill : {false, true}) {
        Pixels target(50, 1, kBlack);
        PixelPainter painter(target.Block());
        const Tint half{255, 255, 255, 128};  // twice over would show brighter
        for (int i = 0; i + 1 < 6; ++i) {
            const Rect piece{edges[i], 0, edges[i + 1] - edges[i], 1};
            if (fill)
                painter.Fill(piece, half);
            else
                painter.Blit(texture.Texels(), whole, piece, false, false, half);
        }
        EXPECT_EQ(target.Row(0), (std::vector<std::uint32_t>(50, 0xFF808080u))) << (fill ? "fill" : "blit");
    }
}

// Shrunk below a texel a pixel, a picture keeps its thin strokes: each pixel
// mixes the texels around its centre instead of picking one.
TEST(PixelPainterTest, ShrunkPicturesMixTheirTexels) {
    // A 16-texel white square with a one-texel black stroke down column 5.
    Pixels texture(16, 16, kWhite);
    for (std::size_t y = 0; y < 16; ++y) texture.data[y * 16 + 5] = kBlack;
    Pixels target(10, 10, kGreen);
    PixelPainter painter(target.Block());
    painter.BlitSmooth(texture.Texels(), Rect{0, 0, 16, 16}, Rect{0, 0, 10, 10}, false, false, Tint{});
    int greyest = 255;
    for (int x = 0; x < 10; ++x) greyest = std::min(greyest, static_cast<int>(target.At(x, 4) & 0xFF));
    EXPECT_LT(greyest, 160);             // the stroke still shows
    EXPECT_EQ(target.At(0, 0), kWhite);  // away from it, the square is white
    EXPECT_EQ(target.At(9, 9), kWhite);  // and it never reads past its edge
    // Mirrored, the stroke moves to the other side.
    Pixels mirrored(10, 10, kGreen);
    PixelPainter mirror(mirrored.Block());
    mirror.BlitSmooth(texture.Texels(), Rect{0, 0, 16, 16}, Rect{0, 0, 10, 10}, true, false, Tint{});
    int darkest = 0;
    for (int x = 1; x < 10; ++x)
        if ((mirrored.At(x, 4) & 0xFF) < (mirrored.At(darkest, 4) & 0xFF)) darkest = x;
    EXPECT_GE(darkest, 5);
}

// Turned quads of every kind: exactly the pixels whose centres fall inside
// are painted, each with the texel under its centre (or its neighbour, where
// the centre lies on the edge between them).
TEST(PixelPainterTest, TurnedQuadsCoverExactlyThePixelsWhoseCentresAreInside) {
    // 8x8 opaque texels, each its own colour.
    Pixels texture(8, 8, 0);
    for (int i = 0; i < 64; ++i)
        texture.data[static_cast<std::size_t>(i)] = 0xFF000000u | (0x010203u * (i + 1));
    struct Case {
        Vec2 corners[4];
        bool flipX;
        bool flipY;
    };
    const Case cases[] = {
        {{{30, 10}, {90, 40}, {60, 100}, {0, 70}}, false, false},  // a quarter of a turn and a bit
        {{{50, 5}, {95, 50}, {50, 95}, {5, 50}}, true, false},     // a diamond, mirrored
        {{{10.3f, 80.7f}, {70.2f, 60.1f}, {90.9f, 10.4f}, {31.0f, 31.0f}}, false, true},
        {{{80, 20}, {20, 20}, {20, 70}, {80, 70}}, false, false},      // upright, mirrored by its corners
        {{{40, 40}, {44, 41}, {43, 45}, {39, 44}}, false, false},      // texels smaller than a pixel
        {{{-30, -20}, {60, 10}, {30, 120}, {-60, 90}}, false, false},  // reaching past the target
    };
    constexpr double kEdge = 0.01;  // of a texel: too close to an edge to tell
    auto nearEdge = [](double texels) { return std::fabs(texels - std::round(texels)) < kEdge; };
    for (const Case& c : cases) {
        const auto which = &c - cases;
        Pixels target(100, 100, 0);
        PixelPainter painter(target.Block());
        painter.Map(texture.Texels(), Rect{0, 0, 8, 8}, c.corners, c.flipX, c.flipY, Tint{});

        const Vec2 e1{c.corners[1].x - c.corners[0].x, c.corners[1].y - c.corners[0].y};
        const Vec2 e2{c.corners[3].x - c.corners[0].x, c.corners[3].y - c.corners[0].y};
        const double det = static_cast<double>(e1.x) * e2.y - static_cast<double>(e1.y) * e2.x;
        int inside = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const double px = x + 0.5 - c.corners[0].x;
                const double py = y + 0.5 - c.corners[0].y;
                const double s = (px * e2.y - py * e2.x) / det;
                const double t = (py * e1.x - px * e1.y) / det;
                const double u = (c.flipX ? 1 - s : s) * 8;
                const double v = (c.flipY ? t : 1 - t) * 8;
                if (nearEdge(s * 8) || nearEdge(t * 8)) continue;  // also the quad's own edges
                const bool in = s >= 0 && s < 1 && t >= 0 && t < 1;
                const std::uint32_t painted = target.At(x, y);
                ASSERT_EQ(painted != 0, in) << "pixel " << x << "," << y << " in case " << which;
                if (!in) continue;
                ++inside;
                EXPECT_EQ(painted, texture.At(static_cast<int>(u), static_cast<int>(v)))
                    << "pixel " << x << "," << y << " in case " << which;
            }
        }
        EXPECT_GT(inside, 0) << which;
    }
}

}  // namespace
}  // namespace engine
