#include "engine/backend/sdl/sdl_backend.hpp"

#include "support/harness.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Pixels {
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> rgba;
    Color At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 4;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
    }
};

Pixels ReadPng(const fs::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        throw std::runtime_error("cannot read " + file.string());
    image.format = PNG_FORMAT_RGBA;
    Pixels p{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    p.rgba.resize(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr);
    return p;
}

void ExpectColor(Color actual, Color expected, const char* where) {
    EXPECT_NEAR(actual.r, expected.r, 0.02f) << where;
    EXPECT_NEAR(actual.g, expected.g, 0.02f) << where;
    EXPECT_NEAR(actual.b, expected.b, 0.02f) << where;
}

// A 2x1 PNG: one red, one blue texel.
fs::path WriteTwoTexelPng(const fs::path& dir) {
    const fs::path file = dir / "two.png";
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 1;
    image.format = PNG_FORMAT_RGBA;
    const std::uint8_t texels[] = {255, 0, 0, 255, 0, 0, 255, 255};
    png_image_write_to_file(&image, file.c_str(), 0, texels, 0, nullptr);
    return file;
}

// Mono 16-bit WAV of silence.
fs::path WriteWav(const fs::path& dir, float seconds) {
    const fs::path file = dir / "quiet.wav";
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    const std::vector<char> silence(samples * 2, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
    return file;
}

QuadCommand Upright(TextureId texture, Rect canvas, Color color) {
    QuadCommand q;
    q.texture = texture;
    q.color = color;
    q.corners[0] = {canvas.x, canvas.y};
    q.corners[1] = {canvas.x + canvas.w, canvas.y};
    q.corners[2] = {canvas.x + canvas.w, canvas.y + canvas.h};
    q.corners[3] = {canvas.x, canvas.y + canvas.h};
    return q;
}

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = bunstack::test::FreshTempDir();
        options.headless = true;
        options.fontPath = bunstack::test::Harness::DefaultAssetsDir() / "fonts" / "unifont.otf";
    }
    Pixels Shoot(RenderBackend& render) {
        const fs::path shot = dir / "shot.png";
        EXPECT_TRUE(render.SaveScreenshot(shot));
        return ReadPng(shot);
    }
    fs::path dir;
    SdlOptions options;
};

TEST_F(SdlBackendTest, ScreenshotIsTheWholeCanvasWithYUp) {
    Backend backend = MakeSdlBackend(options);
    RenderBackend& r = *backend.render;
    const Color cream = Color::Hex(0xFFF1D6);
    r.BeginFrame(cream);
    // The lower-left quarter of the canvas in red.
    r.DrawQuad(Upright(r.WhiteTexture(), {-360, -640, 360, 640}, Color::Hex(0xFF0000)));
    r.EndFrame();

    const Pixels p = Shoot(r);
    ASSERT_EQ(p.w, 720);
    ASSERT_EQ(p.h, 1280);
    ExpectColor(p.At(100, 1200), Color::Hex(0xFF0000), "lower left");
    ExpectColor(p.At(100, 100), cream, "upper left");
    ExpectColor(p.At(600, 1200), cream, "lower right");
}

TEST_F(SdlBackendTest, TexturesFlipGreyAndClip) {
    Backend backend = MakeSdlBackend(options);
    RenderBackend& r = *backend.render;
    const TextureId two = r.LoadTexture(WriteTwoTexelPng(dir));
    EXPECT_EQ(r.TextureSize(two), (PixelSize{2, 1}));
    EXPECT_EQ(r.LoadTexture(dir / "two.png"), two);  // loaded once

    r.BeginFrame(Color::Hex(0x000000));
    QuadCommand plain = Upright(two, {-360, 0, 200, 100}, {});
    plain.source = {0, 0, 2, 1};
    r.DrawQuad(plain);
    QuadCommand flipped = Upright(two, {-100, 0, 200, 100}, {});
    flipped.flipX = true;
    r.DrawQuad(flipped);
    QuadCommand grey = Upright(two, {160, 0, 200, 100}, {});
    grey.greyscale = true;
    r.DrawQuad(grey);
    r.SetClip(Rect{-360, -300, 100, 100});
    r.DrawQuad(Upright(r.WhiteTexture(), {-360, -400, 720, 300}, Color::Hex(0x00FF00)));
    r.SetClip(std::nullopt);
    r.EndFrame();

    const Pixels p = Shoot(r);
    // Canvas y 0..100 is target rows 540..640.
    ExpectColor(p.At(10, 600), Color::Hex(0xFF0000), "plain left texel");
    ExpectColor(p.At(150, 600), Color::Hex(0x0000FF), "plain right texel");
    ExpectColor(p.At(270, 600), Color::Hex(0x0000FF), "flipped left texel");
    const Color greyRed = p.At(530, 600);
    EXPECT_NEAR(greyRed.r, greyRed.g, 0.01f);
    EXPECT_NEAR(greyRed.r, 0.299f, 0.02f);
    ExpectColor(p.At(50, 880), Color::Hex(0x00FF00), "inside the clip");
    ExpectColor(p.At(300, 880), Color::Hex(0x000000), "right of the clip");
    ExpectColor(p.At(50, 1000), Color::Hex(0x000000), "below the clip");
}

TEST_F(SdlBackendTest, TextIsMeasuredInUnifontCellsAndDrawnTinted) {
    Backend backend = MakeSdlBackend(options);
    RenderBackend& r = *backend.render;
    EXPECT_EQ(r.MeasureText("Bunstack", 16), (Vec2{64, 16}));
    EXPECT_EQ(r.MeasureText("한글", 32), (Vec2{64, 32}));
    EXPECT_EQ(r.MeasureText("ab", 24), (Vec2{24, 24}));  // drawn from the 16 px font, scaled

    r.BeginFrame(Color::Hex(0xFFFFFF));
    r.DrawText(TextCommand{"HHHH", 32, {-360, 640}, {1, 1}, Color::Hex(0xFF0000)});
    r.EndFrame();
    const Pixels p = Shoot(r);
    int red = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            if (p.At(x, y).g < 0.5f) ++red;
    EXPECT_GT(red, 50);
    ExpectColor(p.At(200, 100), Color::Hex(0xFFFFFF), "away from the text");
}

TEST_F(SdlBackendTest, MissingFilesAreNamed) {
    Backend backend = MakeSdlBackend(options);
    try {
        backend.render->LoadTexture(dir / "missing.png");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("missing.png"), std::string::npos);
    }
    EXPECT_THROW(backend.audio->LoadClip(dir / "missing.wav"), std::runtime_error);
    backend = {};

    options.fontPath = dir / "nofont.otf";
    try {
        MakeSdlBackend(options);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("nofont.otf"), std::string::npos);
    }
}

TEST_F(SdlBackendTest, VoicesPlayStopAndGoStale) {
    Backend backend = MakeSdlBackend(options);
    AudioBackend& audio = *backend.audio;
    const ClipId clip = audio.LoadClip(WriteWav(dir, 0.5f));
    EXPECT_NEAR(audio.ClipSeconds(clip), 0.5f, 0.01f);
    EXPECT_EQ(audio.VoiceCount(), 32);

    const VoiceId music = audio.Play(clip, 0.5f, -1, -0.5f);
    ASSERT_TRUE(music);
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));

    // The channel is reused; the old id must not reach the new sound.
    const VoiceId next = audio.Play(clip, 1.0f, -1);
    ASSERT_TRUE(next);
    EXPECT_NE(next, music);
    audio.Stop(music);
    EXPECT_TRUE(audio.IsPlaying(next));
    audio.UnloadClip(clip);
    EXPECT_FALSE(audio.IsPlaying(next));
    EXPECT_FALSE(audio.Play(clip, 1.0f, 0));
}

}  // namespace
}  // namespace engine
