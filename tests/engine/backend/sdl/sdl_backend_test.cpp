/*
 * Runs the SDL backend headless, with files in a fresh temporary folder. One test checks that
 * failed loads throw, the other follows voice ids through play, stop, reuse of a channel and
 * unloading of the clip. The fixture only prepares options: a test makes its own backend from
 * them, so it can change a path first.
 */
#include "engine/backend/sdl/sdl_backend.hpp"

#include "support/harness.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Mono 16-bit WAV of silence.
fs::path WriteWav(const fs::path& dir, float seconds) {
    const fs::path file = dir / "quiet.wav";
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts the bytes after this field: 36 of headers plus two for each sample.
    // Half a second is 11025 samples, so 22050 bytes of data and 22086 here.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second: 22050 samples of two bytes make 44100. The block size of 2 and the depth
    // of 16 bits below must agree with it.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    const std::vector<char> silence(samples * 2, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
    return file;
}

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = bunstack::test::FreshTempDir();
        options.headless = true;
        options.fontPath = bunstack::test::Harness::DefaultAssetsDir() / "fonts" / "glyph_atlas.hex";
    }
    fs::path dir;
    SdlOptions options;
};

TEST_F(SdlBackendTest, MissingFilesAreNamed) {
    Backend backend = MakeSdlBackend(options);
    try {
        backend.render->LoadTexture(dir / "missing.png");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("missing.png"), std::string::npos);
    }
    EXPECT_THROW(backend.audio->LoadClip(dir / "missing.wav"), std::runtime_error);
    // The first backend is let go before another is made with a different font path.
    backend = {};

    options.fontPath = dir / "nofont.hex";
    try {
        MakeSdlBackend(options);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("nofont.hex"), std::string::npos);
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
    // Unloading the clip ends the voice still playing it, and playing it afterwards gives an id
    // that tests false.
    audio.UnloadClip(clip);
    EXPECT_FALSE(audio.IsPlaying(next));
    EXPECT_FALSE(audio.Play(clip, 1.0f, 0));
}

}  // namespace
}  // namespace engine
