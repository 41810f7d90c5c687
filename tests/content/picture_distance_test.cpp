// The measure behind the tile test: colour conversion, CIEDE2000 and silhouette overlap.

#include "picture_distance.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using content_test::Lab;

TEST(PictureDistance, ConvertsSrgbToLab) {
    struct Case {
        std::uint8_t r, g, b;
        Lab lab;
    };
    // Black takes the straight branches of both curves, while white and the mid grey take the
    // curved ones.
    const Case cases[] = {
        {255, 255, 255, {100.0, 0.0, 0.0}},         {0, 0, 0, {0.0, 0.0, 0.0}},
        {255, 0, 0, {53.2408, 80.0925, 67.2032}},   {0, 255, 0, {87.7347, -86.1827, 83.1793}},
        {0, 0, 255, {32.2970, 79.1875, -107.8602}}, {128, 128, 128, {53.5850, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        const Lab lab = content_test::SrgbToLab(c.r, c.g, c.b);
        SCOPED_TRACE(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
        EXPECT_NEAR(lab.l, c.lab.l, 0.01);
        EXPECT_NEAR(lab.a, c.lab.a, 0.01);
        EXPECT_NEAR(lab.b, c.lab.b, 0.01);
    }
}

TEST(PictureDistance, DeltaE2000MatchesThePublishedPairs) {
    // Pairs from Sharma, Wu and Dalal's CIEDE2000 test data, including hue wrap-around and greys.
    struct Case {
        Lab x, y;
        double delta;
    };
    const Case cases[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, 2.4900, -0.0010}, {50.0, -2.4900, 0.0009}, 7.1792},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{50.0, 2.5, 0.0}, {61.0, -5.0, 29.0}, 22.8977},
        {{50.0, 2.5, 0.0}, {56.0, -27.0, -3.0}, 31.9030},
        {{50.0, 2.5, 0.0}, {58.0, 24.0, 15.0}, 19.4535},
        {{50.0, 2.5, 0.0}, {50.0, 3.2972, 0.0}, 1.0000},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const Case& c : cases) {
        // The published values have four decimals, hence the tolerance. Each pair is also measured
        // the other way round, since the difference must not depend on the order.
        EXPECT_NEAR(content_test::DeltaE2000(c.x, c.y), c.delta, 1e-4);
        EXPECT_NEAR(content_test::DeltaE2000(c.y, c.x), c.delta, 1e-4);
    }
}

// A 16x16 picture with one filled rectangle of one colour, outlined in ink.
content_test::Picture Block(int x0, int y0, int w, int h, content_test::Rgba fill) {
    content_test::Picture picture{16, 16, std::vector<content_test::Rgba>(256)};
    for (int y = y0 - 1; y <= y0 + h; ++y) {
        for (int x = x0 - 1; x <= x0 + w; ++x) {
            const bool inside = x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
            picture.texels[static_cast<std::size_t>(y * 16 + x)] =
                inside ? fill : content_test::Rgba{59, 36, 23, 255};
        }
    }
    return picture;
}

TEST(PictureDistance, MainColourIgnoresTheOutlineRing) {
    // The block covers 10x10 texels from 3 to 12. Those with four covered neighbours run from 4 to
    // 11, which is exactly the red fill, so the mean is pure red.
    const content_test::Glance glance = content_test::GlanceAt(Block(4, 4, 8, 8, {255, 0, 0, 255}));
    EXPECT_NEAR(glance.mainColour.l, 53.24, 0.01);
    EXPECT_NEAR(glance.mainColour.a, 80.09, 0.01);
}

TEST(PictureDistance, ComparesShapeAndColour) {
    const content_test::Rgba red{229, 72, 59, 255};
    const content_test::Rgba green{108, 191, 75, 255};
    const auto square = content_test::GlanceAt(Block(3, 3, 8, 8, red));
    struct Case {
        const char* what;
        content_test::Glance other;
        double colour;
        double silhouette;
    };
    // Moving the second block back by two texels each way lands it on the first, so 100 of 100
    // texels are shared. For the half-height block 50 of 100 are shared, and no shift can do
    // better because it already lies wholly inside the square.
    const Case cases[] = {
        {"the same picture", square, 0.0, 0.0},
        {"the same shape two texels over", content_test::GlanceAt(Block(5, 5, 8, 8, red)), 0.0, 0.0},
        {"another colour", content_test::GlanceAt(Block(3, 3, 8, 8, green)), 67.0, 0.0},
        // 10x10 against 10x5 shares half the texels.
        {"half the height", content_test::GlanceAt(Block(3, 3, 8, 3, red)), 0.0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const content_test::GlanceDistance d = content_test::Compare(square, c.other);
        // The expected colour difference is a rounded figure and gets a wide tolerance; the
        // silhouettes are plain ratios of texel counts and must match almost exactly.
        EXPECT_NEAR(d.colour, c.colour, 1.0);
        EXPECT_NEAR(d.silhouette, c.silhouette, 1e-9);
    }
}

}  // namespace
