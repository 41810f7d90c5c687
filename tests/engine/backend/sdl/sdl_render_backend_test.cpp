/*
 * Draws frames through the SDL render backend and checks the pixels that come out. A frame is
 * recorded between BeginFrame and EndFrame, then Picture renders it with the chosen drawer, so one
 * recorded frame can be drawn by both and compared. The drawer tests run the same frames once per
 * drawer at canvas size, the window tests render at several window sizes and limit how far the
 * drawers may differ, and the last test reads a saved screenshot back. Canvas coordinates have
 * their origin in the centre with y up, while picture rows count down from the top.
 */
#include "engine/backend/sdl/sdl_render_backend.hpp"

#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/render/canvas_view.hpp"
#include "engine/render/upright_quad.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Drawer = SdlRenderBackend::Drawer;

// Pixels are packed as alpha, red, green, blue from the high byte down. Color::Hex takes the low
// 24 bits and alpha as a fraction, so 0xFFFF0000 becomes red with alpha 1.
Color At(const CanvasPicture& p, int x, int y) {
    const std::uint32_t px = p.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.w) + x];
    return Color::Hex(px & 0xFFFFFFu, static_cast<float>(px >> 24) / 255.0f);
}

// Alpha is not compared. The tolerance of 0.02 is about five steps of 255, room for rounding in
// blending and scaling.
void ExpectColor(Color actual, Color expected, const char* where) {
    EXPECT_NEAR(actual.r, expected.r, 0.02f) << where;
    EXPECT_NEAR(actual.g, expected.g, 0.02f) << where;
    EXPECT_NEAR(actual.b, expected.b, 0.02f) << where;
}

// A 2x1 PNG: one red, one blue texel.
fs::path WriteTwoTexelPng(const fs::path& dir) {
    fs::path file = dir / "two.png";
    png_image image{};
    // libpng rejects an image whose version field is not set.
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 1;
    image.format = PNG_FORMAT_RGBA;
    const std::uint8_t texels[] = {255, 0, 0, 255, 0, 0, 255, 255};
    // A row stride of 0 lets libpng work it out from the width and format.
    png_image_write_to_file(&image, file.c_str(), 0, texels, 0, nullptr);
    return file;
}

// The suffix shown in the test's name; gtest accepts only letters, digits and underscores here.
std::string DrawerName(const ::testing::TestParamInfo<Drawer>& info) {
    return info.param == Drawer::Painter ? "Painter" : "Renderer";
}

// The same frames drawn by the software painter and by the SDL renderer's
// triangles (SDL's software renderer, read back) come out the same.
class SdlDrawerTest : public ::testing::TestWithParam<Drawer> {
protected:
    void SetUp() override {
        dir = bunstack::test::FreshTempDir();
        SdlOptions options;
        options.headless = true;
        options.fontPath = bunstack::test::Harness::DefaultAssetsDir() / "fonts" / "glyph_atlas.hex";
        backend = MakeSdlBackend(options);
        // Picture and its Drawer belong to the SDL class, so the concrete type is needed. The
        // pointer is borrowed: backend keeps ownership and must outlive its use.
        render = dynamic_cast<SdlRenderBackend*>(backend.render.get());
        ASSERT_TRUE(render);
    }
    CanvasPicture Picture() { return render->Picture(GetParam()); }

    fs::path dir;
    Backend backend;
    SdlRenderBackend* render = nullptr;
};

TEST_P(SdlDrawerTest, TheCanvasIsWholeWithYUp) {
    const Color cream = Color::Hex(0xFFF1D6);
    render->BeginFrame(cream);
    // The lower-left quarter of the canvas in red.
    render->DrawQuad(test::UprightQuad(render->WhiteTexture(), {-360, -640, 360, 640}, Color::Hex(0xFF0000)));
    render->EndFrame();

    const CanvasPicture p = Picture();
    ASSERT_EQ(p.w, 720);
    ASSERT_EQ(p.h, 1280);
    // Pixel (100, 1200) is canvas (-260, -560): 360 is taken from x, and y is 640 minus the row.
    // That lies inside the red quarter, and the next two points each leave it along one axis.
    ExpectColor(At(p, 100, 1200), Color::Hex(0xFF0000), "lower left");
    ExpectColor(At(p, 100, 100), cream, "upper left");
    ExpectColor(At(p, 600, 1200), cream, "lower right");
}

TEST_P(SdlDrawerTest, TexturesFlipGreyAndClip) {
    const TextureId two = render->LoadTexture(WriteTwoTexelPng(dir));
    EXPECT_EQ(render->TextureSize(two), (PixelSize{2, 1}));
    EXPECT_EQ(render->LoadTexture(dir / "two.png"), two);  // loaded once

    render->BeginFrame(Color::Hex(0x000000));
    QuadCommand plain = test::UprightQuad(two, {-360, 0, 200, 100}, {});
    plain.source = {0, 0, 2, 1};
    render->DrawQuad(plain);
    QuadCommand flipped = test::UprightQuad(two, {-100, 0, 200, 100}, {});
    flipped.flipX = true;
    render->DrawQuad(flipped);
    QuadCommand grey = test::UprightQuad(two, {160, 0, 200, 100}, {});
    grey.greyscale = true;
    render->DrawQuad(grey);
    // In canvas units this covers columns 0 to 100 and rows 840 to 940. The green quad spans the
    // full width and rows 740 to 1040, so the points checked to the right and below would be green
    // without the clip.
    render->SetClip(Rect{-360, -300, 100, 100});
    render->DrawQuad(test::UprightQuad(render->WhiteTexture(), {-360, -400, 720, 300}, Color::Hex(0x00FF00)));
    render->SetClip(std::nullopt);
    render->EndFrame();

    const CanvasPicture p = Picture();
    // Canvas y 0..100 is target rows 540..640.
    ExpectColor(At(p, 10, 600), Color::Hex(0xFF0000), "plain left texel");
    ExpectColor(At(p, 150, 600), Color::Hex(0x0000FF), "plain right texel");
    // Column 270 is canvas x -90, near the left edge of the quad that starts at -100. Unflipped it
    // would be red.
    ExpectColor(At(p, 270, 600), Color::Hex(0x0000FF), "flipped left texel");
    const Color greyRed = At(p, 530, 600);
    EXPECT_NEAR(greyRed.r, greyRed.g, 0.01f);
    // Grey is weighted by brightness, not averaged: pure red counts 0.299, where a plain mean
    // would give 0.333.
    EXPECT_NEAR(greyRed.r, 0.299f, 0.02f);
    ExpectColor(At(p, 50, 880), Color::Hex(0x00FF00), "inside the clip");
    ExpectColor(At(p, 300, 880), Color::Hex(0x000000), "right of the clip");
    ExpectColor(At(p, 50, 1000), Color::Hex(0x000000), "below the clip");
}

TEST_P(SdlDrawerTest, TextComesFromTheGlyphAtlasMeasuredInUnifontCells) {
    // Latin letters are half as wide as the text size and Hangul as wide as it: eight letters at
    // 16 give 8 x 8 = 64, two syllables at 32 give 2 x 32 = 64.
    EXPECT_EQ(render->MeasureText("Bunstack", 16), (Vec2{64, 16}));
    EXPECT_EQ(render->MeasureText("한글", 32), (Vec2{64, 32}));
    EXPECT_EQ(render->MeasureText("ab", 24), (Vec2{24, 24}));  // drawn from the 16 px font, scaled

    render->BeginFrame(Color::Hex(0xFFFFFF));
    // "H" is two strokes with a bar: columns 1 and 6 of its cell, row 8 between them.
    render->DrawText(TextCommand{"HHHH", 32, {-360, 640}, {1, 1}, Color::Hex(0xFF0000)});
    // A character the atlas lacks comes from the whole font.
    render->DrawText(TextCommand{"\u00FC\u00FC", 16, {0, 0}, {1, 1}, Color::Hex(0x0000FF)});
    render->EndFrame();
    const CanvasPicture p = Picture();
    int red = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 128; ++x)
            if (At(p, x, y).g < 0.5f) ++red;
    EXPECT_GT(red, 200);
    // At size 32 a font pixel covers 2x2 canvas pixels, so column 1, row 8 of the cell is read at
    // pixel (2, 16).
    ExpectColor(At(p, 2 * 1, 2 * 8), Color::Hex(0xFF0000), "left stroke");
    ExpectColor(At(p, 2 * 3, 2 * 8), Color::Hex(0xFF0000), "the bar");
    ExpectColor(At(p, 2 * 3, 2 * 3), Color::Hex(0xFFFFFF), "above the bar");
    int blue = 0;
    // Text hangs down and to the right from its position: canvas (0, 0) is pixel (360, 640), and
    // two letters at size 16 fill 16 by 16 pixels.
    for (int y = 640; y < 656; ++y)
        for (int x = 360; x < 376; ++x)
            if (At(p, x, y).r < 0.5f) ++blue;
    EXPECT_GT(blue, 10);
    ExpectColor(At(p, 200, 100), Color::Hex(0xFFFFFF), "away from the text");
}

TEST_P(SdlDrawerTest, ACharacterFirstTypedInALaterFrameShowsAtOnce) {
    // Counts dark pixels in a box 32 wide and 16 high, just enough for four letters at size 16.
    auto inked = [](const CanvasPicture& p) {
        int n = 0;
        for (int y = 640; y < 656; ++y)
            for (int x = 360; x < 392; ++x)
                if (At(p, x, y).r < 0.5f) ++n;
        return n;
    };
    render->BeginFrame(Color::Hex(0xFFFFFF));
    render->DrawText(TextCommand{"ab", 16, {0, 0}, {1, 1}, Color::Hex(0x000000)});
    render->EndFrame();
    // The picture has to be taken before the next frame, since this is what makes the drawer show
    // the page before it grows.
    const int before = inked(Picture());
    // Neither is in the text table: the glyph page grows under a drawer that has already shown it.
    render->BeginFrame(Color::Hex(0xFFFFFF));
    render->DrawText(TextCommand{"ab\u0110\u0126", 16, {0, 0}, {1, 1}, Color::Hex(0x000000)});
    render->EndFrame();
    // "ab" is the same in both frames, so the extra ink can only come from the two new letters.
    // Blank glyphs would leave the count unchanged.
    EXPECT_GT(inked(Picture()), before + 20);
}

INSTANTIATE_TEST_SUITE_P(Drawers, SdlDrawerTest, ::testing::Values(Drawer::Painter, Drawer::Renderer),
                         DrawerName);

// A window of any size: the canvas letterboxed between bars, drawn straight
// at the window's size the same by both, each picture where a tap lands.
class SdlWindowSizeTest : public ::testing::TestWithParam<PixelSize> {};

// Records one frame, renders it with each drawer at the window's size, then checks known points in
// both pictures before comparing them pixel by pixel.
TEST_P(SdlWindowSizeTest, BothDrawTheLetterboxedCanvasAlike) {
    SdlOptions options;
    options.headless = true;
    options.fontPath = bunstack::test::Harness::DefaultAssetsDir() / "fonts" / "glyph_atlas.hex";
    Backend backend = MakeSdlBackend(options);
    auto& render = dynamic_cast<SdlRenderBackend&>(*backend.render);
    const Color cream = Color::Hex(0xFFF1D6);
    render.BeginFrame(cream);
    render.DrawQuad(test::UprightQuad(render.WhiteTexture(), {-360, -640, 360, 640}, Color::Hex(0xFF0000)));
    // Pieces of a frame at fractional places, and text that shrinks in a small window.
    for (int i = 0; i < 6; ++i) {
        // Each piece starts where the last one ends: 10.3, then 44.0, then 77.7. They are half
        // transparent, so a seam or an overlap made by only one drawer shows as a difference.
        const float x = 10.3f + static_cast<float>(i) * 33.7f;
        render.DrawQuad(
            test::UprightQuad(render.WhiteTexture(), {x, 100.6f, 33.7f, 41.3f}, Color::Hex(0x3366CC, 0.5f)));
    }
    render.DrawText(TextCommand{"Bunstack 0123 한글", 16, {-300, 400}, {1, 1}, Color::Hex(0x2B1A12)});
    render.DrawText(TextCommand{"Play", 32, {-300, 300}, {1, 1}, Color::Hex(0x2B1A12)});
    render.EndFrame();

    const PixelSize window = GetParam();
    const CanvasPicture painted = render.Picture(SdlRenderBackend::Drawer::Painter, window);
    const CanvasPicture drawn = render.Picture(SdlRenderBackend::Drawer::Renderer, window);
    ASSERT_EQ(painted.w, window.w);
    ASSERT_EQ(drawn.h, window.h);
    const CanvasView view(window.w, window.h);
    for (const CanvasPicture* p : {&painted, &drawn}) {
        // The centre of the red quarter, and below it the centre of the quarter diagonally
        // opposite, both clear of the text and the small pieces.
        const Vec2 red = view.CanvasToWindow({-180, -320});
        ExpectColor(At(*p, static_cast<int>(red.x), static_cast<int>(red.y)), Color::Hex(0xFF0000),
                    "quarter");
        const Vec2 cream_ = view.CanvasToWindow({180, 320});
        ExpectColor(At(*p, static_cast<int>(cream_.x), static_cast<int>(cream_.y)), cream, "cream");
        const Rect vp = view.Viewport();
        // A bar is checked only if it is at least a pixel thick. 800x600 leaves bars at the sides
        // and 333x1000 above and below, while 450x800 and 1080x1920 have the canvas's own 9:16
        // shape and leave none.
        if (vp.x >= 1) ExpectColor(At(*p, 0, window.h / 2), Color::Hex(0x2B1A12), "side bar");
        if (vp.y >= 1) ExpectColor(At(*p, window.w / 2, 0), Color::Hex(0x2B1A12), "top bar");
    }
    int differing = 0;
    for (std::size_t i = 0; i < painted.pixels.size(); ++i) {
        // Compares blue, green and red, leaving alpha out. A pixel counts once, however many
        // channels are more than 24 apart.
        for (int shift : {0, 8, 16}) {
            if (std::abs(static_cast<int>((painted.pixels[i] >> shift) & 0xFF) -
                         static_cast<int>((drawn.pixels[i] >> shift) & 0xFF)) > 24) {
                ++differing;
                break;
            }
        }
    }
    RecordProperty("differing_pixels", differing);
    // At most one pixel in 200 may differ: at 450x800 that is 1800 of 360000.
    EXPECT_LE(differing * 200, static_cast<int>(painted.pixels.size())) << differing << " pixels differ";
}

INSTANTIATE_TEST_SUITE_P(Windows, SdlWindowSizeTest,
                         ::testing::Values(PixelSize{450, 800}, PixelSize{800, 600}, PixelSize{333, 1000},
                                           PixelSize{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

TEST(SdlRenderBackend, AHeadlessScreenshotIsTheCanvasAsAPng) {
    const fs::path dir = bunstack::test::FreshTempDir();
    SdlOptions options;
    options.headless = true;
    options.fontPath = bunstack::test::Harness::DefaultAssetsDir() / "fonts" / "glyph_atlas.hex";
    Backend backend = MakeSdlBackend(options);
    backend.render->BeginFrame(Color::Hex(0x112233));
    backend.render->EndFrame();
    ASSERT_TRUE(backend.render->SaveScreenshot(dir / "shot.png"));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, (dir / "shot.png").c_str()));
    EXPECT_EQ(image.width, 720u);
    EXPECT_EQ(image.height, 1280u);
    // Only the header was read, so libpng still holds its read state and the open file until this
    // call.
    png_image_free(&image);
    // A path that can't be written is reported by the return value, not by an exception.
    EXPECT_FALSE(backend.render->SaveScreenshot(dir / "no-such-folder" / "shot.png"));
}

}  // namespace
}  // namespace engine
