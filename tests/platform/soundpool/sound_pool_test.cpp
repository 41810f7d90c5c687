/*
 * Runs the sound pool over a null audio backend, so what was asked of the audio device can be read
 * back without playing anything. Load turns a file name into a file id, Play turns that into a
 * stream id, and the other calls take one of the two; 0 means that no id was given. The pool sits
 * on engine::Audio, which keeps the decoded clips, while the backend holds the voices. The tests
 * therefore compare three counts: files in the pool, clips decoded and voices active.
 */
#include "platform/soundpool/sound_pool.hpp"

#include "engine/audio.hpp"
#include "engine/backend/null/null_audio_backend.hpp"
#include "engine/services/log_capture.hpp"
#include "engine/services/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

class SoundPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One byte is enough, since the null backend needs the files to exist but not to hold real
        // sound.
        for (const char* name : {"BOOM.wav", "OK.mp3"}) bunstack_test::WriteBytes(mDir / name, "x");
    }

    // Goes from a stream id through the pool to the backend's voice. It throws because ASSERT
    // macros work only in functions that return void.
    engine::NullAudioBackend::VoiceState VoiceOf(int streamId) const {
        const auto stream = mPool.Stream(streamId);
        if (!stream) throw std::runtime_error("no stream " + std::to_string(streamId));
        return mBackend.Voice(stream->voice).value();
    }

    // The order matters: the audio refers to the backend and the folder, and the pool to the
    // audio, so each must be built after and destroyed before what it uses.
    bunstack_test::TempDir mDir;
    bunstack_test::LogCapture mLog;
    engine::NullAudioBackend mBackend{32};
    engine::Audio mAudio{mBackend, mDir.Path()};
    platform::SoundPool mPool{mAudio, 16};
};

TEST_F(SoundPoolTest, LoadsPackagedFilesUnderFreshIds) {
    const int boom = mPool.Load("BOOM.wav");
    const int ok = mPool.Load("OK.mp3");
    // Ids start above 0, which is kept for failure, and a later load gets a larger id.
    EXPECT_GT(boom, 0);
    EXPECT_GT(ok, boom);
    EXPECT_EQ(mPool.FileName(ok), "OK.mp3");
    EXPECT_EQ(mPool.LoadedFiles(), 2);
    EXPECT_EQ(mBackend.LoadedClips(), 2);
}

TEST_F(SoundPoolTest, AFileTheEngineDecodedAlreadyIsNotDecodedAgain) {
    const engine::ClipRequest probe = mAudio.LoadClipAsync("BOOM.wav");
    // The asynchronous request is carried out here; before this call the clip is only queued.
    mAudio.Update();
    ASSERT_EQ(mBackend.LoadedClips(), 1);
    const int boom = mPool.Load("BOOM.wav");
    const int again = mPool.Load("BOOM.wav");
    EXPECT_NE(boom, again);  // two file ids, one decoded clip
    EXPECT_EQ(mBackend.LoadedClips(), 1);
    // The voice plays the very clip the engine decoded first, which the count alone would not
    // prove.
    EXPECT_EQ(VoiceOf(mPool.Play(boom, 1.0f, 1.0f, 1, 0, 1.0f)).clip, probe.Clip());

    // Asked for while the engine still has it queued: decoded now, once.
    mAudio.LoadClipAsync("OK.mp3");
    EXPECT_GT(mPool.Load("OK.mp3"), 0);
    // Load had to answer at once and so finished the queued request itself; nothing is left for a
    // later Update to decode again.
    EXPECT_EQ(mAudio.PendingLoads(), 0u);
    EXPECT_EQ(mBackend.LoadedClips(), 2);
}

TEST_F(SoundPoolTest, ALoadThatCannotBeDoneAnswersZero) {
    for (const char* name : {"MISSING.wav", "../BOOM.wav", "", "/etc/passwd"}) {
        EXPECT_EQ(mPool.Load(name), 0) << name;
    }
    EXPECT_EQ(mPool.LoadedFiles(), 0);
    EXPECT_EQ(mBackend.LoadedClips(), 0);
    EXPECT_EQ(mLog.CountContaining((mDir / "MISSING.wav").string()), 1u);
    // The parent path, the empty name and the absolute path are refused for where they point; only
    // MISSING.wav gets as far as a file lookup.
    EXPECT_EQ(mLog.CountContaining("is not inside"), 3u);
}

struct VolumeCase {
    float left;
    float right;
    float volume;
    // Runs from -1 for left only, through 0 for the centre, to 1 for right only.
    float pan;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of VolumeCase; without
// it a failure would print raw bytes.
void PrintTo(const VolumeCase& c, std::ostream* os) {
    *os << "left " << c.left << " right " << c.right;
}

class SoundPoolVolumeTest : public SoundPoolTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SoundPoolVolumeTest, LeftAndRightBecomeTheLouderSideAndAPan) {
    const int stream = mPool.Play(mPool.Load("BOOM.wav"), GetParam().left, GetParam().right, 1, 0, 1.0f);
    ASSERT_NE(stream, 0);
    EXPECT_FLOAT_EQ(VoiceOf(stream).volume, GetParam().volume);
    EXPECT_FLOAT_EQ(VoiceOf(stream).pan, GetParam().pan);
}

// The expected pan fits (right - left) / louder: 0.25 and 0.5 give 0.25 / 0.5 = 0.5. Two zeros
// must give pan 0 and not divide by zero. Sides are first held to 0..1, so 2 and -1 act as 1 and
// 0, and a NaN side counts as silent.
INSTANTIATE_TEST_SUITE_P(
    Volumes, SoundPoolVolumeTest,
    ::testing::Values(VolumeCase{0.5f, 0.5f, 0.5f, 0.0f}, VolumeCase{1.0f, 0.0f, 1.0f, -1.0f},
                      VolumeCase{0.25f, 0.5f, 0.5f, 0.5f}, VolumeCase{0.0f, 0.0f, 0.0f, 0.0f},
                      VolumeCase{2.0f, -1.0f, 1.0f, -1.0f}, VolumeCase{std::nanf(""), 0.3f, 0.3f, 1.0f}));

TEST_F(SoundPoolTest, PlayKeepsLoopPriorityAndAClampedRate) {
    const int file = mPool.Load("BOOM.wav");
    struct RateCase {
        float asked;
        float kept;
    };
    // Rates are held to 0.5..2, so 3 becomes 2 and 0.1 becomes 0.5. Infinity is not clamped to 2
    // but replaced by the normal rate 1.
    for (const RateCase c : {RateCase{1.0f, 1.0f}, RateCase{3.0f, 2.0f}, RateCase{0.1f, 0.5f},
                             RateCase{std::numeric_limits<float>::infinity(), 1.0f}}) {
        const int stream = mPool.Play(file, 1.0f, 1.0f, 2, 3, c.asked);
        ASSERT_NE(stream, 0);
        EXPECT_FLOAT_EQ(mPool.Stream(stream)->rate, c.kept) << c.asked;
        EXPECT_EQ(mPool.Stream(stream)->priority, 2);
        EXPECT_EQ(VoiceOf(stream).loops, 3);
    }
    // A negative loop count is passed on as -1, whatever its size.
    EXPECT_EQ(VoiceOf(mPool.Play(file, 1.0f, 1.0f, 1, -5, 1.0f)).loops, -1);
    // No file has the id 999, so there is nothing to play and no stream is given.
    EXPECT_EQ(mPool.Play(999, 1.0f, 1.0f, 1, 0, 1.0f), 0);
}

TEST_F(SoundPoolTest, StopPauseAndResumeReachOneStream) {
    const int file = mPool.Load("BOOM.wav");
    const int first = mPool.Play(file, 1.0f, 1.0f, 1, 0, 1.0f);
    // A second stream of the same file shows that the calls go by stream id and not by file.
    const int second = mPool.Play(file, 1.0f, 1.0f, 1, 0, 1.0f);
    mPool.Pause(first);
    EXPECT_TRUE(VoiceOf(first).paused);
    EXPECT_FALSE(VoiceOf(second).paused);
    mPool.Resume(first);
    EXPECT_FALSE(VoiceOf(first).paused);

    mPool.Stop(first);
    EXPECT_FALSE(mPool.Stream(first));
    EXPECT_TRUE(mPool.Stream(second));
    EXPECT_EQ(mPool.ActiveStreams(), 1);
    mPool.Stop(first);  // gone already: ignored
    mPool.Pause(12345);
    // Neither the repeated stop nor the unknown id touched the second stream.
    EXPECT_EQ(mBackend.ActiveVoices(), 1);
}

TEST_F(SoundPoolTest, AFinishedSoundFreesItsStream) {
    const int stream = mPool.Play(mPool.Load("BOOM.wav"), 1.0f, 1.0f, 1, 0, 1.0f);
    // The voice ends without the pool being told, and no update call follows, so the pool has to
    // ask the backend when it is queried.
    mBackend.Stop(mPool.Stream(stream)->voice);  // as if it ran out
    EXPECT_FALSE(mPool.Stream(stream));
    EXPECT_EQ(mPool.ActiveStreams(), 0);
}

TEST_F(SoundPoolTest, WhenAllStreamsAreBusyTheLowestPriorityOldestGoes) {
    const int file = mPool.Load("BOOM.wav");
    const int important = mPool.Play(file, 1.0f, 1.0f, 5, 0, 1.0f);
    std::vector<int> ordinary;
    // Starts at 1 because the important stream already holds one place: 15 ordinary ones fill the
    // pool to 16.
    for (int i = 1; i < mPool.MaxStreams(); ++i) ordinary.push_back(mPool.Play(file, 1.0f, 1.0f, 1, 0, 1.0f));
    ASSERT_EQ(mPool.ActiveStreams(), 16);

    // Equal priority is enough to take a place: this play has priority 1, like the stream it
    // pushes out.
    const int newest = mPool.Play(file, 1.0f, 1.0f, 1, 0, 1.0f);
    ASSERT_NE(newest, 0);
    EXPECT_EQ(mPool.ActiveStreams(), 16);
    EXPECT_FALSE(mPool.Stream(ordinary.front()));  // the oldest of the lowest
    EXPECT_TRUE(mPool.Stream(ordinary[1]));
    EXPECT_TRUE(mPool.Stream(important));

    // A play ranked below every busy stream gets none.
    EXPECT_EQ(mPool.Play(file, 1.0f, 1.0f, 0, 0, 1.0f), 0);
    // The refused play had priority 0, below the lowest busy 1, and it must not have stopped
    // anything on the way.
    EXPECT_EQ(mBackend.ActiveVoices(), 16);
}

TEST_F(SoundPoolTest, UnloadStopsTheFilesStreamsAndForgetsIt) {
    const int boom = mPool.Load("BOOM.wav");
    const int ok = mPool.Load("OK.mp3");
    // Loops without end, so only Unload can be what stops it.
    const int boomStream = mPool.Play(boom, 1.0f, 1.0f, 1, -1, 1.0f);
    const int okStream = mPool.Play(ok, 1.0f, 1.0f, 1, 0, 1.0f);

    EXPECT_TRUE(mPool.Unload(boom));
    EXPECT_FALSE(mPool.Stream(boomStream));
    EXPECT_TRUE(mPool.Stream(okStream));
    EXPECT_FALSE(mPool.FileName(boom));
    EXPECT_EQ(mPool.LoadedFiles(), 1);
    EXPECT_EQ(mPool.Play(boom, 1.0f, 1.0f, 1, 0, 1.0f), 0);
    // The id is already gone, so a second unload reports failure instead of doing the work again.
    EXPECT_FALSE(mPool.Unload(boom));
    // Loading it again costs no decoding: the engine kept its copy.
    EXPECT_GT(mPool.Load("BOOM.wav"), ok);
    // Still the two clips from the start: unloading drops the pool's id but not the engine's
    // decoded clip, and the id handed out above is new, not reused.
    EXPECT_EQ(mBackend.LoadedClips(), 2);
}

TEST_F(SoundPoolTest, ReleaseEmptiesThePoolForGood) {
    const int file = mPool.Load("BOOM.wav");
    mPool.Play(file, 1.0f, 1.0f, 1, -1, 1.0f);
    mPool.Release();
    EXPECT_TRUE(mPool.IsReleased());
    EXPECT_EQ(mBackend.ActiveVoices(), 0);
    EXPECT_EQ(mPool.LoadedFiles(), 0);
    // Release is final: a file that loaded before now gives 0, and the old file id no longer
    // plays.
    EXPECT_EQ(mPool.Load("BOOM.wav"), 0);
    EXPECT_EQ(mPool.Play(file, 1.0f, 1.0f, 1, 0, 1.0f), 0);
}

TEST(SoundPoolLifetimeTest, DestroyingAPoolReleasesIt) {
    bunstack_test::TempDir dir;
    bunstack_test::WriteBytes(dir / "OK.wav", "x");
    engine::NullAudioBackend backend;
    {
        engine::Audio audio(backend, dir.Path());
        {
            platform::SoundPool pool(audio, 4);
            // An endless loop, so the voice cannot go away unless the pool's destructor stops it.
            pool.Play(pool.Load("OK.wav"), 1.0f, 1.0f, 1, -1, 1.0f);
            EXPECT_EQ(backend.ActiveVoices(), 1);
        }
        // The pool is gone but the audio still lives, so the drop to 0 is the pool's doing.
        EXPECT_EQ(backend.ActiveVoices(), 0);
    }
    EXPECT_EQ(backend.LoadedClips(), 0);  // the engine's copy goes with the engine
}

}  // namespace
