/*
 * Tests the sound manager's two channels, music and effects, through the voices and streams they
 * produce. Each channel has a switch stored as 1 or -1 and a volume stored as a float, read at
 * boot and written back on change. Music tracks are held by index with a factor of their own, and
 * a voice plays at factor times music volume. Effects go through the Android player's sound pool,
 * whose last stream id tells whether anything was started. Preferences that should affect launch
 * must be set before Boot.
 */
#include "sound/sound_manager.hpp"

#include "engine/audio.hpp"
#include "engine/prefs.hpp"
#include "engine/scene.hpp"
#include "engine/world.hpp"
#include "platform/soundpool/sound_pool.hpp"
#include "sound/music_source.hpp"
#include "sound/sound_player_for_android.hpp"
#include "sound_scene.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace bunstack::test {
namespace {

using EFFECT_ID = SoundManager::EFFECT_ID;

// The four effects and the music file, so no load fails for want of a file.
SoundScene::Files AllSounds() {
    return {"BUTTON_CLICK.wav", "BOOM.wav", "MATCH_TILE.wav", "OK.wav", "BGM.wav"};
}

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManager& Manager() const { return scene.Manager(); }
    // Loads the music directly from disk, so a track can start without stepping frames.
    engine::ClipId MusicClip() const { return scene.Backend().LoadClip(scene.StreamingDir() / "BGM.wav"); }
    const platform::SoundPool& Pool() const { return *scene.AndroidPlayer().Pool(); }
    // Look this up again after a restart, because a track then gets a new voice.
    engine::VoiceId TrackVoice(int index) const { return Manager().Bgm(index).Source().Voice(); }

    // Built with the fixture but not booted, which leaves each test room to store preferences
    // first.
    SoundScene scene{AllSounds()};
};

// With nothing stored, both switches become on and both volumes 0.5, and these values are written
// at once. Reading volumes with a default of -1 tells a written value from an absent one.
TEST_F(SoundManagerTest, FirstLaunchSwitchesEverythingOnAndWritesTheDefaults) {
    scene.Boot();
    EXPECT_TRUE(Manager().bgmOn());
    EXPECT_TRUE(Manager().effectOn());
    EXPECT_TRUE(Manager().soundOn());
    EXPECT_FLOAT_EQ(Manager().bgmVolume(), 0.5f);
    EXPECT_FLOAT_EQ(Manager().effectVolume(), 0.5f);
    EXPECT_EQ(scene.Prefs().GetInt("BGM"), 1);
    EXPECT_EQ(scene.Prefs().GetInt("Effect"), 1);
    EXPECT_FLOAT_EQ(scene.Prefs().GetFloat("BGM_VOLUME", -1.0f), 0.5f);
    EXPECT_FLOAT_EQ(scene.Prefs().GetFloat("EFFECT_VOLUME", -1.0f), 0.5f);
}

// One stored switch value and what boot should make of it, in the game and in the preferences.
struct SwitchCase {
    const char* key;
    int stored;
    bool storeAsFloat;  // the wrong kind reads as never set
    bool expectOn;
    int expectStored;
};

// GoogleTest finds this by argument type and uses it to print a readable case, such as BGM=1
// (float).
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.key << '=' << c.stored << (c.storeAsFloat ? " (float)" : "");
}

class SwitchRepairTest : public SoundManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

// A stored -1 stays off and 1 stays on. Others, such as 0, 2 and -7, become 1 and are written
// back. An entry of the wrong kind is replaced as well, even if its number is 1.
TEST_P(SwitchRepairTest, OnlyOneAndMinusOneAreKeptAnythingElseIsRepairedToOn) {
    const SwitchCase& c = GetParam();
    if (c.storeAsFloat) {
        scene.Prefs().SetFloat(c.key, static_cast<float>(c.stored));
    } else {
        scene.Prefs().SetInt(c.key, c.stored);
    }
    scene.Boot();
    const bool on = std::string(c.key) == "BGM" ? Manager().bgmOn() : Manager().effectOn();
    EXPECT_EQ(on, c.expectOn);
    // The default of 99 would show up if the repaired value had not been written as an integer.
    EXPECT_EQ(scene.Prefs().GetInt(c.key, 99), c.expectStored);
    // soundOn needs both channels on, so with one switch untouched it follows the other.
    EXPECT_EQ(Manager().soundOn(), c.expectOn);  // the other switch is on
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchRepairTest,
    ::testing::Values(SwitchCase{"BGM", 1, false, true, 1}, SwitchCase{"BGM", -1, false, false, -1},
                      SwitchCase{"BGM", 0, false, true, 1}, SwitchCase{"BGM", 2, false, true, 1},
                      SwitchCase{"BGM", 1, true, true, 1}, SwitchCase{"Effect", -1, false, false, -1},
                      SwitchCase{"Effect", 0, false, true, 1}, SwitchCase{"Effect", -7, false, true, 1}));

// Volumes aren't repaired the way switches are. Zero is a real choice and must not be taken for a
// missing value and turned into 0.5, and 1.5 is kept without clamping.
TEST_F(SoundManagerTest, StoredVolumesAreKeptAsTheyAreEvenOutOfRange) {
    scene.Prefs().SetFloat("BGM_VOLUME", 1.5f);
    scene.Prefs().SetFloat("EFFECT_VOLUME", 0.0f);
    scene.Boot();
    EXPECT_FLOAT_EQ(Manager().bgmVolume(), 1.5f);
    EXPECT_FLOAT_EQ(Manager().effectVolume(), 0.0f);
    EXPECT_FLOAT_EQ(scene.Prefs().GetFloat("BGM_VOLUME"), 1.5f);
    EXPECT_FLOAT_EQ(scene.Prefs().GetFloat("EFFECT_VOLUME", -1.0f), 0.0f);
}

TEST_F(SoundManagerTest, MusicVolumeZeroSilencesEveryTrackAndEightTenthsPlaysTheHalfTrackAtFourTenths) {
    scene.Boot();
    const engine::ClipId clip = MusicClip();
    ASSERT_EQ(Manager().CreatBgm(clip, 0.5f), 0);
    ASSERT_EQ(Manager().CreatBgm(clip, 1.0f), 1);
    // Factor 0.5 times the default music volume 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(scene.VoiceVolume(TrackVoice(0)), 0.25f);

    Manager().SetBgmVolume(0.0f);
    EXPECT_FLOAT_EQ(scene.VoiceVolume(TrackVoice(0)), 0.0f);
    EXPECT_FLOAT_EQ(scene.VoiceVolume(TrackVoice(1)), 0.0f);
    EXPECT_FLOAT_EQ(scene.Prefs().GetFloat("BGM_VOLUME", -1.0f), 0.0f);

    // The factors survive the silence: 0.5 times 0.8 is 0.4, and 1.0 times 0.8 is 0.8. Scaling the
    // current voice volume instead would leave both at zero.
    Manager().SetBgmVolume(0.8f);
    EXPECT_FLOAT_EQ(scene.VoiceVolume(TrackVoice(0)), 0.4f);
    EXPECT_FLOAT_EQ(scene.VoiceVolume(TrackVoice(1)), 0.8f);
    EXPECT_FLOAT_EQ(scene.Prefs().GetFloat("BGM_VOLUME"), 0.8f);

    // Below zero is silence too, not a negative product; the value is kept.
    Manager().SetBgmVolume(-0.3f);
    EXPECT_FLOAT_EQ(scene.VoiceVolume(TrackVoice(1)), 0.0f);
    EXPECT_FLOAT_EQ(scene.Prefs().GetFloat("BGM_VOLUME"), -0.3f);
}

TEST_F(SoundManagerTest, MusicSwitchedOffAtLaunchStaysSilentUntilSwitchedOn) {
    scene.Prefs().SetInt("BGM", -1);
    scene.Boot();
    // The track is created and keeps its index even though music is off; it just isn't started.
    Manager().CreatBgm(MusicClip(), 0.5f);
    EXPECT_FALSE(Manager().Bgm(0).IsPlaying());

    Manager().SetBgmOn(true);
    EXPECT_TRUE(Manager().Bgm(0).IsPlaying());
    EXPECT_EQ(scene.Backend().Voice(TrackVoice(0))->loops, -1);  // a loop
    EXPECT_EQ(scene.Prefs().GetInt("BGM"), 1);

    // Off is stored as -1, not 0, because boot would repair a 0 to on.
    Manager().SetBgmOn(false);
    EXPECT_FALSE(Manager().Bgm(0).IsPlaying());
    EXPECT_EQ(scene.Prefs().GetInt("BGM"), -1);
}

// The track is already playing, yet switching on again gives it a new voice and drops the old one.
// Code that calls SetBgmOn(true) repeatedly will therefore restart the music.
TEST_F(SoundManagerTest, TurningMusicOnRestartsATrackFromItsBeginning) {
    scene.Boot();
    Manager().CreatBgm(MusicClip(), 0.5f);
    const engine::VoiceId before = TrackVoice(0);
    Manager().SetBgmOn(true);
    EXPECT_NE(TrackVoice(0), before);
    EXPECT_FALSE(scene.Backend().Voice(before));
}

// Indexes aren't stable handles: after track 0 is destroyed, the former track 1 answers to index
// 0. Its factor and voice must move with it, and its playback goes on without a break.
TEST_F(SoundManagerTest, DestroyingATrackShiftsTheLaterOnesDownWithTheirOwnFactors) {
    scene.Boot();
    const engine::ClipId clip = MusicClip();
    EXPECT_EQ(Manager().CreatBgm(clip, 0.5f), 0);
    EXPECT_EQ(Manager().CreatBgm(clip, 0.9f), 1);
    const engine::VoiceId first = TrackVoice(0);
    const engine::VoiceId second = TrackVoice(1);

    Manager().DestroyBgm(0);
    ASSERT_EQ(Manager().BgmCount(), 1);
    EXPECT_FLOAT_EQ(Manager().BgmFactor(0), 0.9f);
    EXPECT_EQ(TrackVoice(0), second);
    EXPECT_FALSE(scene.Backend().Voice(first));
    EXPECT_TRUE(scene.Backend().Voice(second));
    // A new track takes the next free index at the end, here 1.
    EXPECT_EQ(Manager().CreatBgm(clip, 0.2f), 1);
}

// PlayBgm and StopBgm act on a single track whatever the switch says, so a track can sound while
// bgmOn is false.
TEST_F(SoundManagerTest, PlayAndStopBgmIgnoreTheSwitchAndABadIndexIsNamed) {
    scene.Prefs().SetInt("BGM", -1);
    scene.Boot();
    Manager().CreatBgm(MusicClip(), 0.5f);
    Manager().PlayBgm(0);
    EXPECT_TRUE(Manager().Bgm(0).IsPlaying());
    Manager().StopBgm(0);
    EXPECT_FALSE(Manager().Bgm(0).IsPlaying());

    try {
        // One track exists, so 0 is the only valid index. The message carries both the call and
        // the bad index.
        Manager().DestroyBgm(3);
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("DestroyBgm: no music track 3"), std::string::npos)
            << error.what();
    }
    EXPECT_THROW(Manager().PlayBgm(-1), std::out_of_range);
}

// A track can be made from a load that hasn't finished. Its index is valid at once, and it starts
// by itself at its proper volume when the clip arrives.
TEST_F(SoundManagerTest, MusicFromARequestStartsWhenItsClipArrives) {
    scene.Boot();
    engine::Audio& audio = scene.H().Runtime().GetAudio();
    ASSERT_EQ(Manager().CreatBgm(audio.LoadClipAsync(SoundManager::MUSIC_FILE), 0.5f), 0);
    EXPECT_TRUE(Manager().Bgm(0).IsWaitingForClip());
    EXPECT_FALSE(Manager().Bgm(0).IsPlaying());

    scene.StepFrames(SoundScene::FRAMES_TO_LOAD_EFFECTS + 2);  // behind the effects in the queue
    EXPECT_FALSE(Manager().Bgm(0).IsWaitingForClip());
    ASSERT_TRUE(Manager().Bgm(0).IsPlaying());
    EXPECT_FLOAT_EQ(scene.VoiceVolume(TrackVoice(0)), 0.25f);
    EXPECT_EQ(scene.Backend().ClipPath(Manager().Bgm(0).Source().Clip()), scene.StreamingDir() / "BGM.wav");
}

TEST_F(SoundManagerTest, MusicFromARequestWaitsForTheSwitchWhenMusicIsOff) {
    scene.Prefs().SetInt("BGM", -1);
    scene.Boot();
    engine::Audio& audio = scene.H().Runtime().GetAudio();
    // The arriving clip is taken up, but the switch is looked at before starting, so the track
    // stays silent until music is turned on.
    Manager().CreatBgm(audio.LoadClipAsync(SoundManager::MUSIC_FILE), 0.5f);
    scene.StepFrames(SoundScene::FRAMES_TO_LOAD_EFFECTS + 2);
    EXPECT_FALSE(Manager().Bgm(0).IsWaitingForClip());
    EXPECT_FALSE(Manager().Bgm(0).IsPlaying());
    Manager().SetBgmOn(true);
    EXPECT_TRUE(Manager().Bgm(0).IsPlaying());
}

TEST_F(SoundManagerTest, EffectsOffDoNothingAndLeaveTheMusicAlone) {
    scene.Prefs().SetInt("Effect", -1);
    // Loads the effects as well, so a silent Play is due to the switch and not to a missing clip.
    scene.BootLoaded();
    Manager().CreatBgm(MusicClip(), 0.5f);

    Manager().Play(EFFECT_ID::BOOM);
    EXPECT_EQ(Pool().ActiveStreams(), 0);
    // A last stream id of 0 means no effect has been started.
    EXPECT_EQ(scene.AndroidPlayer().LastStreamID(), 0);

    Manager().SetEffectOn(true);
    EXPECT_EQ(scene.Prefs().GetInt("Effect"), 1);
    Manager().Play(EFFECT_ID::BOOM);
    const int stream = scene.AndroidPlayer().LastStreamID();
    ASSERT_NE(stream, 0);

    Manager().SetEffectOn(false);  // what plays goes on
    EXPECT_EQ(scene.Prefs().GetInt("Effect"), -1);
    // With effects off, Pause and Stop are ignored too, so the running effect is neither paused
    // nor ended.
    Manager().Pause(EFFECT_ID::BOOM);
    EXPECT_FALSE(scene.Backend().Voice(Pool().Stream(stream)->voice)->paused);
    Manager().Stop(EFFECT_ID::BOOM);
    EXPECT_TRUE(Pool().Stream(stream));
    EXPECT_TRUE(Manager().Bgm(0).IsPlaying());
}

TEST_F(SoundManagerTest, EffectsPlayAtTheEffectVolumeEvenAtZero) {
    scene.BootLoaded();
    Manager().Play(EFFECT_ID::OK);
    const auto loud = Pool().Stream(scene.AndroidPlayer().LastStreamID());
    ASSERT_TRUE(loud);
    EXPECT_FLOAT_EQ(scene.VoiceVolume(loud->voice), 0.5f);

    // At volume zero an effect still starts a stream of its own. Silence by volume and silence by
    // switch are different: the switch prevents the stream.
    Manager().SetEffectVolume(0.0f);
    EXPECT_FLOAT_EQ(scene.Prefs().GetFloat("EFFECT_VOLUME", -1.0f), 0.0f);
    Manager().Play(EFFECT_ID::OK);
    const auto silent = Pool().Stream(scene.AndroidPlayer().LastStreamID());
    ASSERT_TRUE(silent);
    // A different voice proves that the second Play really started something, since the first
    // stream's voice would still read 0.5 or be gone.
    EXPECT_NE(silent->voice, loud->voice);
    EXPECT_FLOAT_EQ(scene.VoiceVolume(silent->voice), 0.0f);
}

// MATCH_TILE is playing, but the calls name BUTTON_CLICK and still take effect. The id doesn't
// choose the sound; the latest stream is the target.
TEST_F(SoundManagerTest, PauseResumeAndStopReachTheLatestEffect) {
    scene.BootLoaded();
    Manager().Play(EFFECT_ID::MATCH_TILE);
    const engine::VoiceId voice = Pool().Stream(scene.AndroidPlayer().LastStreamID())->voice;
    Manager().Pause(EFFECT_ID::BUTTON_CLICK);
    EXPECT_TRUE(scene.Backend().Voice(voice)->paused);
    Manager().Resume(EFFECT_ID::BUTTON_CLICK);
    EXPECT_FALSE(scene.Backend().Voice(voice)->paused);
    Manager().Stop(EFFECT_ID::BUTTON_CLICK);
    // After a stop the voice no longer exists, whereas a pause keeps it.
    EXPECT_FALSE(scene.Backend().Voice(voice));
}

// The common switch has no stored key checked here; it works by writing both channel switches, and
// the music reacts at once in each direction.
TEST_F(SoundManagerTest, SoundSwitchSetsBothChannels) {
    scene.Boot();
    Manager().CreatBgm(MusicClip(), 0.5f);
    Manager().SetSoundOn(false);
    EXPECT_FALSE(Manager().soundOn());
    EXPECT_FALSE(Manager().bgmOn());
    EXPECT_FALSE(Manager().effectOn());
    EXPECT_FALSE(Manager().Bgm(0).IsPlaying());
    EXPECT_EQ(scene.Prefs().GetInt("BGM"), -1);
    EXPECT_EQ(scene.Prefs().GetInt("Effect"), -1);

    Manager().SetSoundOn(true);
    EXPECT_TRUE(Manager().soundOn());
    EXPECT_TRUE(Manager().Bgm(0).IsPlaying());
    EXPECT_EQ(scene.Prefs().GetInt("Effect"), 1);
}

TEST_F(SoundManagerTest, InstanceFindsTheManagerThatSurvivesSceneChanges) {
    scene.BootLoaded();
    SoundManager* manager = SoundManager::instance();
    ASSERT_EQ(manager, &Manager());
    // The manager's node sits in the persistent scene, which is why loading another scene doesn't
    // destroy it.
    EXPECT_TRUE(manager->GetNode().GetScene()->IsPersistent());

    scene.H().World().LoadScene(SoundScene::OTHER);
    scene.StepFrames(2);
    EXPECT_EQ(SoundManager::instance(), manager);
    // Playing after the change shows that the player and its loaded effects survived along with
    // the manager.
    manager->Play(EFFECT_ID::OK);
    EXPECT_NE(scene.AndroidPlayer().LastStreamID(), 0);
}

}  // namespace
}  // namespace bunstack::test
