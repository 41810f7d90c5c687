// The shipped sounds decode through the same mixer the game plays them with.

#include "content_files.hpp"
#include "engine/backend/sdl/sdl_backend.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// A file that decodes to nothing, or to a fragment of 0.05 s or less, fails here even if loading
// it gave a clip.
TEST(ShippedSounds, EveryFileDecodesInTheMixer) {
    engine::SdlOptions options;
    options.headless = true;
    options.fontPath = content_test::AssetsDir() / "fonts" / "glyph_atlas.hex";
    engine::Backend backend = engine::MakeSdlBackend(options);

    for (const char* name : {"BUTTON_CLICK.wav", "BOOM.wav", "MATCH_TILE.wav", "OK.wav", "BGM.wav"}) {
        // Failures inside the loop carry the file name through this; the checks themselves don't
        // show it.
        SCOPED_TRACE(name);
        const auto file = content_test::AssetsDir() / "streaming" / name;
        const engine::ClipId clip = backend.audio->LoadClip(file);
        // Fatal, because the length below is asked of this clip; the names after it are then not
        // tried.
        ASSERT_TRUE(clip);
        EXPECT_GT(backend.audio->ClipSeconds(clip), 0.05f);
    }
    // The music must also keep its full length in the mixer: 30 s is the lower bound kSounds sets
    // when the WAV reader measures it.
    EXPECT_GE(backend.audio->ClipSeconds(
                  backend.audio->LoadClip(content_test::AssetsDir() / "streaming" / "BGM.wav")),
              30.0f);
}

TEST(ShippedSounds, TheMusicStreamsAndLoopsInTheMixer) {
    engine::SdlOptions options;
    options.headless = true;
    options.fontPath = content_test::AssetsDir() / "fonts" / "glyph_atlas.hex";
    engine::Backend backend = engine::MakeSdlBackend(options);
    engine::AudioBackend& mixer = *backend.audio;

    const engine::ClipId music = mixer.OpenStream(content_test::AssetsDir() / "streaming" / "BGM.wav");
    EXPECT_GE(mixer.ClipSeconds(music), 30.0f);
    const engine::VoiceId voice = mixer.Play(music, 0.5f, -1);
    ASSERT_TRUE(voice);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Pause(voice);
    EXPECT_TRUE(mixer.IsPlaying(voice));  // paused keeps its place, as a channel does
    mixer.Resume(voice);

    // A second stream takes the music's place; the first voice reaches nothing after.
    const engine::VoiceId next =
        mixer.Play(mixer.OpenStream(content_test::AssetsDir() / "streaming" / "OK.wav"), 1.0f, 0);
    EXPECT_TRUE(mixer.IsPlaying(next));
    EXPECT_FALSE(mixer.IsPlaying(voice));
    // The voice is stale by now: stopping it must leave the stream that replaced it running, which
    // the next check confirms.
    mixer.Stop(voice);
    EXPECT_TRUE(mixer.IsPlaying(next));
    mixer.Stop(next);
    EXPECT_FALSE(mixer.IsPlaying(next));
    // A missing file is reported by an exception, not by an empty clip.
    EXPECT_THROW(mixer.OpenStream(content_test::AssetsDir() / "streaming" / "NONE.wav"), std::runtime_error);
}

}  // namespace
