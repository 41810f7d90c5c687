/*
 * Exercises Audio and AudioSource against a null backend that records clips, streams and voices.
 * Asking for a file queues it and returns a request, and each Update loads one queued file.
 * Requests for the same file and kind share one result, so a request held from earlier changes
 * state by itself. Clips from loaded requests are then played as one-shots or through a source,
 * which owns at most one voice.
 */
#include "engine/audio.hpp"

#include "engine/audio_source.hpp"
#include "engine/backend/null/null_audio_backend.hpp"
#include "engine/services/log_capture.hpp"
#include "engine/services/temp_dir.hpp"

#include <gtest/gtest.h>

namespace {

// Audio is built from the backend and the folder, so it is declared after both and destroyed
// before them.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One byte is enough content: the null backend loads a file that exists without decoding
        // it.
        for (const char* name : {"BUTTON_CLICK.wav", "BOOM.wav", "BGM.mp3"})
            bunstack_test::WriteBytes(mDir / name, "x");
    }

    bunstack_test::TempDir mDir;
    bunstack_test::LogCapture mLog;
    engine::NullAudioBackend mBackend;
    engine::Audio mAudio{mBackend, mDir.Path()};
};

// Loads are spread over updates, first asked first loaded, so that one update never has to load
// the whole queue.
TEST_F(AudioTest, LoadsOneQueuedClipPerUpdate) {
    const engine::ClipRequest click = mAudio.LoadClipAsync("BUTTON_CLICK.wav");
    const engine::ClipRequest boom = mAudio.LoadClipAsync("BOOM.wav");
    EXPECT_EQ(click.State(), engine::ClipState::Pending);
    EXPECT_FALSE(click.Clip());
    EXPECT_EQ(mBackend.LoadedClips(), 0);

    mAudio.Update();
    EXPECT_EQ(click.State(), engine::ClipState::Loaded);
    EXPECT_TRUE(click.Clip());
    EXPECT_EQ(boom.State(), engine::ClipState::Pending);
    EXPECT_EQ(mBackend.ClipPath(click.Clip()), mDir / "BUTTON_CLICK.wav");

    mAudio.Update();
    EXPECT_EQ(boom.State(), engine::ClipState::Loaded);
    EXPECT_EQ(mAudio.PendingLoads(), 0u);
    mAudio.Update();  // nothing left: no effect
    EXPECT_EQ(mBackend.LoadedClips(), 2);
}

TEST_F(AudioTest, AskingTwiceForOneFileLoadsItOnce) {
    const engine::ClipRequest first = mAudio.LoadClipAsync("BOOM.wav");
    const engine::ClipRequest second = mAudio.LoadClipAsync("BOOM.wav");
    mAudio.Update();
    EXPECT_EQ(first.Clip(), second.Clip());
    // Asking after the load has finished is answered at once with the same clip, with no further
    // Update.
    EXPECT_EQ(mAudio.LoadClipAsync("BOOM.wav").Clip(), first.Clip());
    EXPECT_EQ(mBackend.LoadedClips(), 1);
}

// A failure is not final. Asking again queues the file afresh, and the first request also turns to
// Loaded, because both look at the same entry.
TEST_F(AudioTest, AMissingFileFailsWithItsPathAndCanBeAskedForAgain) {
    const engine::ClipRequest request = mAudio.LoadClipAsync("OK.wav");
    mAudio.Update();
    EXPECT_EQ(request.State(), engine::ClipState::Failed);
    EXPECT_NE(request.Error().find((mDir / "OK.wav").string()), std::string::npos) << request.Error();
    EXPECT_EQ(mLog.CountContaining("OK.wav"), 1u);

    bunstack_test::WriteBytes(mDir / "OK.wav", "x");
    const engine::ClipRequest again = mAudio.LoadClipAsync("OK.wav");
    EXPECT_EQ(again.State(), engine::ClipState::Pending);
    mAudio.Update();
    EXPECT_EQ(request.State(), engine::ClipState::Loaded);
}

// These names are refused when asked for, without being queued, so they fail before any Update. A
// request made by default, tied to no file, reports Failed as well.
TEST_F(AudioTest, FileNamesOutsideTheStreamingFolderFailAtOnce) {
    for (const char* name : {"../secret.wav", "/etc/passwd", ""}) {
        const engine::ClipRequest request = mAudio.LoadClipAsync(name);
        EXPECT_EQ(request.State(), engine::ClipState::Failed) << name;
    }
    EXPECT_EQ(mAudio.PendingLoads(), 0u);
    EXPECT_EQ(engine::ClipRequest().State(), engine::ClipState::Failed);
}

// The kind is part of what identifies a clip: BGM.mp3 asked for as music and as a decoded clip
// gives two entries and takes two updates. Asking twice for the music adds no second load.
TEST_F(AudioTest, MusicIsOpenedAsAStreamApartFromAnyDecodedClipOfTheSameFile) {
    const engine::ClipRequest music = mAudio.LoadMusicAsync("BGM.mp3");
    EXPECT_EQ(mAudio.LoadMusicAsync("BGM.mp3").Clip(), music.Clip());
    EXPECT_EQ(mAudio.PendingLoads(), 1u);
    const engine::ClipRequest decoded = mAudio.LoadClipAsync("BGM.mp3");
    mAudio.Update();
    mAudio.Update();
    ASSERT_EQ(music.State(), engine::ClipState::Loaded);
    EXPECT_TRUE(mBackend.IsStream(music.Clip()));
    EXPECT_FALSE(mBackend.IsStream(decoded.Clip()));
    EXPECT_EQ(mBackend.OpenStreams(), 1);
    EXPECT_EQ(mBackend.LoadedClips(), 1);

    // Figures come in the order of loading, here the stream first.
    const auto figures = mAudio.LoadFigures();
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].fileName, "BGM.mp3");
    EXPECT_EQ(figures[0].kind, engine::ClipKind::Streamed);
    EXPECT_EQ(figures[1].kind, engine::ClipKind::Decoded);
    EXPECT_EQ(figures[1].state, engine::ClipState::Loaded);
    EXPECT_GE(figures[1].millis, 0.0);
}

// Loading now takes the file off the queue, so a later Update won't load it a second time, and the
// earlier request sees the result.
TEST_F(AudioTest, LoadNowDecodesOnceEvenWhatIsQueuedAndRefusesNamesOutsideTheFolder) {
    const engine::ClipRequest queued = mAudio.LoadClipAsync("BOOM.wav");
    const engine::ClipRequest now = mAudio.LoadClipNow("BOOM.wav");
    EXPECT_EQ(queued.State(), engine::ClipState::Loaded);
    EXPECT_EQ(now.Clip(), queued.Clip());
    EXPECT_EQ(mAudio.PendingLoads(), 0u);
    EXPECT_EQ(mAudio.LoadClipNow("BOOM.wav").Clip(), queued.Clip());
    EXPECT_EQ(mBackend.LoadedClips(), 1);

    EXPECT_EQ(mAudio.LoadClipNow("OK.wav").State(), engine::ClipState::Failed);
    EXPECT_EQ(mAudio.LoadClipNow("../BOOM.wav").State(), engine::ClipState::Failed);
    // The missing OK.wav fails for another reason, so just the name that leaves the folder logs
    // this message.
    EXPECT_EQ(mLog.CountContaining("is not inside"), 1u);
}

TEST_F(AudioTest, PlayOneShotPlaysOnceWithVolumeAndPan) {
    const engine::ClipRequest click = mAudio.LoadClipAsync("BUTTON_CLICK.wav");
    mAudio.Update();
    const engine::VoiceId voice = mAudio.PlayOneShot(click.Clip(), 0.5f, -2.0f);
    const auto state = mBackend.Voice(voice);
    ASSERT_TRUE(state.has_value());
    // Zero loops means no repeat after the first pass; a looping source uses -1 instead.
    EXPECT_EQ(state->loops, 0);
    EXPECT_EQ(state->volume, 0.5f);
    // Pan is limited to -1 to 1, so -2 becomes full left.
    EXPECT_EQ(state->pan, -1.0f);
    // An empty clip starts nothing and gives an empty voice id.
    EXPECT_FALSE(mAudio.PlayOneShot({}, 1.0f));
}

TEST_F(AudioTest, ASourceLoopsRestartsAndStops) {
    const engine::ClipRequest music = mAudio.LoadClipAsync("BGM.mp3");
    mAudio.Update();
    {
        engine::AudioSource source(mAudio);
        source.Play();  // no clip yet: nothing
        EXPECT_FALSE(source.IsPlaying());

        source.SetClip(music.Clip());
        source.SetLoop(true);
        source.SetVolume(0.3f);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(mBackend.ActiveVoices(), 1);

        source.Play();  // restart, not a second voice
        EXPECT_EQ(mBackend.ActiveVoices(), 1);
        // Two plays were started in all: the first call, made without a clip, never reached the
        // backend.
        EXPECT_EQ(mBackend.PlayCount(), 2);

        source.SetVolume(1.5f);
        EXPECT_EQ(source.Volume(), 1.0f);
        source.Stop();
        EXPECT_FALSE(source.IsPlaying());
        // Started again so that the destructor has a running voice to stop.
        source.Play();
    }
    EXPECT_EQ(mBackend.ActiveVoices(), 0);  // the destructor stopped it
}

TEST_F(AudioTest, ASourcePassesLoopAndVolumeToItsVoice) {
    const engine::ClipRequest music = mAudio.LoadClipAsync("BGM.mp3");
    mAudio.Update();
    engine::AudioSource source(mAudio);
    source.SetClip(music.Clip());
    source.SetLoop(true);
    source.SetVolume(0.4f);
    source.Play();
    // Changing the volume during playback reaches the voice already running, so the backend
    // reports 0.2 and not the 0.4 it began with.
    source.SetVolume(0.2f);
    const auto state = mBackend.Voice(source.Voice());
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->loops, -1);
    EXPECT_EQ(state->volume, 0.2f);
    EXPECT_EQ(state->clip, music.Clip());
    source.Pause();
    EXPECT_TRUE(source.IsPlaying());  // a paused voice keeps its channel
    // Taking the clip away ends its voice, even a paused one, and frees the channel.
    source.SetClip({});
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(mBackend.ActiveVoices(), 0);
}

}  // namespace
