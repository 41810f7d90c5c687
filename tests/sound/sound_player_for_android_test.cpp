/*
 * Drives the Android sound player inside a booted SoundScene: loading effect files into its pool,
 * choosing between .wav and .mp3, reporting a failed load, and playing, pausing and stopping
 * streams. Loading advances as frames are stepped, so a test boots first and then steps as far as
 * it wants the load to get. Results are followed from the player's map of effect ids to pool
 * files, through the pool's streams, to the voices of the null audio backend. The player belongs
 * to the scene, so references to it and its pool must not outlive either.
 */
#include "sound/sound_player_for_android.hpp"

#include "engine/services/log_capture.hpp"
#include "engine/world.hpp"
#include "platform/soundpool/sound_pool.hpp"
#include "sound/sound_clip_loader.hpp"
#include "sound_scene.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace bunstack::test {
namespace {

// With a .wav for each effect no load falls back to .mp3, which is what makes the count in
// FRAMES_TO_LOAD_EFFECTS hold.
const SoundScene::Files ALL_WAV = {"BUTTON_CLICK.wav", "BOOM.wav", "MATCH_TILE.wav", "OK.wav"};

// The pool's file name of each loaded effect, in EFFECT_ID order.
std::vector<std::string> PooledFiles(const SoundPlayerForAndroid& player) {
    std::vector<std::string> files;
    // A file id the pool cannot name becomes "?", so it shows up as a mismatch in the compared
    // list.
    for (const auto& [id, fileId] : player.FileIds())
        files.push_back(player.Pool()->FileName(fileId).value_or("?"));
    return files;
}

TEST(SoundPlayerForAndroidTest, LoadsTheFourEffectsOneAFrameInAscendingOrder) {
    SoundScene scene{ALL_WAV};
    scene.Boot();
    SoundPlayerForAndroid& player = scene.AndroidPlayer();
    ASSERT_NE(player.Pool(), nullptr);
    EXPECT_EQ(player.Pool()->MaxStreams(), 16);
    EXPECT_TRUE(player.FileIds().empty());  // the first frame only asks

    // One snapshot per frame lets the final comparison check order and pace together: two files
    // arriving in one frame would end in the right set and still fail.
    std::vector<std::vector<std::string>> seen;
    for (int frame = 0; frame < SoundScene::FRAMES_TO_LOAD_EFFECTS; ++frame) {
        const int before = scene.Backend().LoadedClips();
        scene.StepFrames(1);
        // One file a frame at most: no frame does all the work.
        EXPECT_LE(scene.Backend().LoadedClips() - before, 1) << "frame " << frame;
        seen.push_back(PooledFiles(player));
    }
    const std::vector<std::vector<std::string>> expected = {
        {"BUTTON_CLICK.wav"},
        {"BUTTON_CLICK.wav", "BOOM.wav"},
        {"BUTTON_CLICK.wav", "BOOM.wav", "MATCH_TILE.wav"},
        {"BUTTON_CLICK.wav", "BOOM.wav", "MATCH_TILE.wav", "OK.wav"},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(player.IsSequenceRunning(SoundPlayerForAndroid::LOAD_SEQUENCE));
    // Each effect is decoded once: the pool plays the very clips the manager's
    // clip loader holds.
    EXPECT_EQ(scene.Backend().LoadedClips(), 4);
    const auto& loaded = *scene.Manager()._soundClipLoader->AudioClips();
    // Each play is followed from effect id to stream, voice and clip, and must arrive at the clip
    // the loader holds at the index equal to the id's number.
    for (const auto& [id, fileId] : player.FileIds()) {
        player.PlaySound(id, 1.0f);
        EXPECT_EQ(scene.Backend().Voice(player.Pool()->Stream(player.LastStreamID())->voice)->clip,
                  loaded[static_cast<std::size_t>(id)])
            << EffectName(id);
    }
}

TEST(SoundPlayerForAndroidTest, TheGamesOwnSoundsAllLoad) {
    SoundScene scene;
    scene.BootLoaded();
    // All names end in .wav, so the game's own folder needs no .mp3 fallback.
    EXPECT_EQ(PooledFiles(scene.AndroidPlayer()),
              (std::vector<std::string>{"BUTTON_CLICK.wav", "BOOM.wav", "MATCH_TILE.wav", "OK.wav"}));
}

// One row of the file choice test: the files put in the streaming folder, and the names the pool
// must then hold in EFFECT_ID order.
struct FileCase {
    const char* name;
    SoundScene::Files files;
    std::vector<std::string> pooled;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FileCase; without it a failing case would be printed as raw bytes.
void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class FileChoiceTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(FileChoiceTest, TheWavIsTriedFirstAndTheMp3Second) {
    SoundScene scene{GetParam().files};
    scene.Boot();
    scene.StepFrames(20);  // each .wav miss costs a frame, and the engine retries misses
    // The pooled name tells which extension won: BothForBoom must give BOOM.wav although BOOM.mp3
    // lies beside it, and AllMp3 must get past four .wav misses.
    EXPECT_EQ(PooledFiles(scene.AndroidPlayer()), GetParam().pooled);
}

// The closing lambda makes the case name the test's suffix, as in
// Files/FileChoiceTest.TheWavIsTriedFirstAndTheMp3Second/AllMp3. GoogleTest needs these names to
// be unique, so keep them to letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Files, FileChoiceTest,
    ::testing::Values(FileCase{"OnlyMp3ForOk",
                               {"BUTTON_CLICK.wav", "BOOM.wav", "MATCH_TILE.wav", "OK.mp3"},
                               {"BUTTON_CLICK.wav", "BOOM.wav", "MATCH_TILE.wav", "OK.mp3"}},
                      FileCase{"BothForBoom",
                               {"BUTTON_CLICK.wav", "BOOM.wav", "BOOM.mp3", "MATCH_TILE.wav", "OK.wav"},
                               {"BUTTON_CLICK.wav", "BOOM.wav", "MATCH_TILE.wav", "OK.wav"}},
                      FileCase{"AllMp3",
                               {"BUTTON_CLICK.mp3", "BOOM.mp3", "MATCH_TILE.mp3", "OK.mp3"},
                               {"BUTTON_CLICK.mp3", "BOOM.mp3", "MATCH_TILE.mp3", "OK.mp3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundPlayerForAndroidTest, AMissingEffectEndsTheLoadNamingTheMp3PathAndTheError) {
    // Declared before the scene so that it is in place before any load can log, and is destroyed
    // after the scene.
    bunstack_test::LogCapture log;
    // BOOM is absent in both formats and comes second in load order. The load therefore ends with
    // BUTTON_CLICK alone in the pool, and MATCH_TILE and OK are not reached although their files
    // exist.
    SoundScene scene{{"BUTTON_CLICK.wav", "MATCH_TILE.wav", "OK.wav"}};
    scene.Boot();
    scene.StepFrames(10);

    const SoundPlayerForAndroid& player = scene.AndroidPlayer();
    EXPECT_EQ(PooledFiles(player), std::vector<std::string>{"BUTTON_CLICK.wav"});
    EXPECT_FALSE(player.IsSequenceRunning(SoundPlayerForAndroid::LOAD_SEQUENCE));

    const std::string mp3 = (scene.StreamingDir() / "BOOM.mp3").string();
    const std::string expected = "[SoundManager] sound load failed. path : " + mp3 + ", error : ";
    std::vector<std::string> failures;
    // Narrowed to errors that mention crtLoadSoundFiles, so other lines logged about the misses do
    // not count. Exactly one must remain: the failure is reported once.
    for (const auto& line : log.Lines())
        if (line.text.find("crtLoadSoundFiles") != std::string::npos && line.level == engine::LogLevel::Error)
            failures.push_back(line.text);
    ASSERT_EQ(failures.size(), 1u);
    // The message holds the .mp3 path twice, after "path : " and again in the error text, so the
    // second search starts at "error : " to skip the first.
    EXPECT_NE(failures[0].find(expected), std::string::npos) << failures[0];
    // The error is the request's own, which names the file it looked for.
    EXPECT_NE(failures[0].find(mp3, failures[0].find("error : ")), std::string::npos) << failures[0];

    // What loaded still plays; what did not plays nothing.
    SoundManager& manager = scene.Manager();
    manager.Play(EFFECT_ID::OK);
    // Stream id 0 stands for a play that did not start.
    EXPECT_EQ(player.LastStreamID(), 0);
    manager.Play(EFFECT_ID::BUTTON_CLICK);
    EXPECT_NE(player.LastStreamID(), 0);
}

TEST(SoundPlayerForAndroidTest, PlaysOnceAtTheVolumeOnBothSidesWithPriorityOneAndRateOne) {
    SoundScene scene{ALL_WAV};
    scene.BootLoaded();
    SoundPlayerForAndroid& player = scene.AndroidPlayer();
    player.PlaySound(EFFECT_ID::MATCH_TILE, 0.7f);

    const auto stream = player.Pool()->Stream(player.LastStreamID());
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->fileId, player.FileIds().at(EFFECT_ID::MATCH_TILE));
    EXPECT_EQ(stream->priority, 1);
    // Loop 0 means no repeat, so the effect plays through once; the voice's own loop count has to
    // agree.
    EXPECT_EQ(stream->loop, 0);
    EXPECT_FLOAT_EQ(stream->rate, 1.0f);
    const auto voice = scene.Backend().Voice(stream->voice);
    ASSERT_TRUE(voice);
    // Equal left and right volumes reach the backend as one volume with a centred pan: 0.7 on both
    // sides gives volume 0.7 and pan 0.
    EXPECT_FLOAT_EQ(voice->volume, 0.7f);
    EXPECT_FLOAT_EQ(voice->pan, 0.0f);
    EXPECT_EQ(voice->loops, 0);
}

TEST(SoundPlayerForAndroidTest, StopPauseAndResumeActOnTheLastStreamOnly) {
    SoundScene scene{ALL_WAV};
    scene.BootLoaded();
    SoundPlayerForAndroid& player = scene.AndroidPlayer();
    const platform::SoundPool& pool = *player.Pool();

    // The same effect is played twice, so the effect id cannot tell the streams apart; only the
    // remembered stream id can.
    player.PlaySound(EFFECT_ID::BOOM, 0.5f);
    const int first = player.LastStreamID();
    player.PlaySound(EFFECT_ID::BOOM, 0.5f);
    const int second = player.LastStreamID();
    ASSERT_NE(first, second);

    // The id passed is not used: the most recent play is the one acted on.
    player.Pause(EFFECT_ID::OK);
    EXPECT_TRUE(scene.Backend().Voice(pool.Stream(second)->voice)->paused);
    EXPECT_FALSE(scene.Backend().Voice(pool.Stream(first)->voice)->paused);
    player.Resume(EFFECT_ID::OK);
    EXPECT_FALSE(scene.Backend().Voice(pool.Stream(second)->voice)->paused);

    // BOOM matches both streams, yet just the second ends. A stopped stream is gone from the pool,
    // so looking it up gives an empty result.
    player.Stop(EFFECT_ID::BOOM);
    EXPECT_FALSE(pool.Stream(second));
    EXPECT_TRUE(pool.Stream(first));
}

TEST(SoundPlayerForAndroidTest, APlayBeforeTheEffectLoadedPlaysNothing) {
    SoundScene scene{ALL_WAV};
    scene.Boot();
    scene.StepFrames(1);  // BUTTON_CLICK only
    SoundPlayerForAndroid& player = scene.AndroidPlayer();
    player.PlaySound(EFFECT_ID::OK, 1.0f);
    EXPECT_EQ(player.LastStreamID(), 0);
    // No stream was opened at all, which the zero id alone would not prove. The play that follows
    // shows the player still works after a refused one.
    EXPECT_EQ(player.Pool()->ActiveStreams(), 0);
    player.PlaySound(EFFECT_ID::BUTTON_CLICK, 1.0f);
    EXPECT_NE(player.LastStreamID(), 0);
}

TEST(SoundPlayerForAndroidTest, DestroyingItEmptiesAndReleasesThePool) {
    SoundScene scene{ALL_WAV};
    scene.BootLoaded();
    SoundPlayerForAndroid& player = scene.AndroidPlayer();
    player.PlaySound(EFFECT_ID::BOOM, 1.0f);
    const int clipsWithPool = scene.Backend().LoadedClips();
    // Counted while BOOM plays, so the later check can ask for exactly one voice fewer and leave
    // room for voices that are not the pool's.
    const int voicesWithPool = scene.Backend().ActiveVoices();

    // The player reference must not be used from here on, so the checks below go through the
    // backend and the manager.
    scene.H().World().Destroy(player);
    scene.StepFrames(1);
    // The pool let go of its files; their one decoded copy is the engine's.
    EXPECT_EQ(scene.Backend().LoadedClips(), clipsWithPool);
    EXPECT_EQ(scene.Backend().ActiveVoices(), voicesWithPool - 1);
    EXPECT_EQ(scene.Manager().soundPlayer(), nullptr);
    scene.Manager().Play(EFFECT_ID::BOOM);  // no player: nothing, and no failure
}

}  // namespace
}  // namespace bunstack::test
