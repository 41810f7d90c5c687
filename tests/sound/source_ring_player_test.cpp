/*
 * Tests the PC and iOS players, which spread effects over a ring of audio sources, by handing them
 * sources the fixture owns and watching the voices in the null backend. A play uses the source at
 * Index() and moves the index on by one, wrapping at the ring's size. Stop, Pause and Resume act
 * on the source at the index, which is the next to be used and not the last one played. A PC play
 * replaces what its source was playing, while iOS plays are one-shots that overlap.
 */
#include "engine/audio.hpp"
#include "engine/audio_source.hpp"
#include "engine/world.hpp"
#include "sound/sound_player_for_ios.hpp"
#include "sound/sound_player_for_pc.hpp"
#include "sound_scene.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace bunstack::test {
namespace {

// A ring of sources and the four effect clips, beside a booted sound scene.
class RingTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Boot();
        clips = std::make_shared<std::vector<engine::ClipId>>();
        // Loading straight through the backend makes all four clips ready without stepping frames.
        // The order must follow EFFECT_ID, because Clip() uses the id's number as the index.
        for (const char* file : {"BUTTON_CLICK.wav", "BOOM.wav", "MATCH_TILE.wav", "OK.wav"})
            clips->push_back(scene.Backend().LoadClip(scene.StreamingDir() / file));
    }

    // The fixture keeps ownership and the ring gets raw pointers, which stay valid when the owned
    // vector grows. A second call appends, so owned[i] is ring position i only for the first ring
    // a test makes.
    std::vector<engine::AudioSource*> MakeSources(int count) {
        std::vector<engine::AudioSource*> ring;
        for (int i = 0; i < count; ++i) {
            owned.push_back(std::make_unique<engine::AudioSource>(scene.H().Runtime().GetAudio()));
            ring.push_back(owned.back().get());
        }
        return ring;
    }

    template <typename Player>
    Player& AddPlayer(int sources) {
        // FindScene's result is used unchecked, so the boot scene must be loaded; SetUp sees to
        // that.
        engine::Node& root = scene.H().World().FindScene(SoundScene::BOOT)->Root();
        return root.AddChild("Ring").AddComponent<Player>(MakeSources(sources), clips);
    }

    // The index is unchecked, so this cannot be asked for OK once a test has cut the list to
    // three.
    engine::ClipId Clip(EFFECT_ID id) const { return (*clips)[static_cast<std::size_t>(id)]; }

    // Declared first and so destroyed last: the owned sources were built on its runtime's audio.
    SoundScene scene{{"BUTTON_CLICK.wav", "BOOM.wav", "MATCH_TILE.wav", "OK.wav"}};
    EffectClips clips;
    std::vector<std::unique_ptr<engine::AudioSource>> owned;
};

TEST_F(RingTest, PcPlaysWalkTheRingAndStopActsOnTheNextSource) {
    SoundPlayerForPC& player = AddPlayer<SoundPlayerForPC>(3);
    EXPECT_EQ(player.MaxCount(), 3);

    struct Play {
        EFFECT_ID id;
        float volume;
        int source;
    };
    // Five plays on three sources land on 0, 1, 2, 0, 1. The distinct volumes identify each play.
    const Play plays[] = {{EFFECT_ID::BUTTON_CLICK, 0.1f, 0},
                          {EFFECT_ID::BOOM, 0.2f, 1},
                          {EFFECT_ID::MATCH_TILE, 0.3f, 2},
                          {EFFECT_ID::OK, 0.4f, 0},
                          {EFFECT_ID::BOOM, 0.5f, 1}};
    for (const Play& play : plays) {
        // Read before the play, which gives the source a new voice. The first three plays meet
        // fresh sources, so the check on the replaced voice matters for the fourth and fifth.
        const engine::VoiceId replaced = owned[static_cast<std::size_t>(play.source)]->Voice();
        player.PlaySound(play.id, play.volume);
        const engine::AudioSource& source = *owned[static_cast<std::size_t>(play.source)];
        EXPECT_EQ(source.Clip(), Clip(play.id)) << "play at " << play.volume;
        EXPECT_FLOAT_EQ(source.Volume(), play.volume);
        EXPECT_TRUE(source.IsPlaying());
        // Whatever that source played before has ended.
        if (replaced) {
            EXPECT_FALSE(scene.Backend().Voice(replaced));
        }
    }
    EXPECT_EQ(player.Index(), 2);

    // After five plays the index is 5 mod 3 = 2, so Stop hits the source that played MATCH_TILE,
    // whatever id is passed and although the latest play was on source 1.
    player.Stop(EFFECT_ID::BUTTON_CLICK);
    EXPECT_FALSE(owned[2]->IsPlaying());
    EXPECT_TRUE(owned[0]->IsPlaying());
    EXPECT_TRUE(owned[1]->IsPlaying());
}

TEST_F(RingTest, PcPauseAndResumeReachTheNextSource) {
    SoundPlayerForPC& player = AddPlayer<SoundPlayerForPC>(2);
    player.PlaySound(EFFECT_ID::OK, 1.0f);
    player.PlaySound(EFFECT_ID::OK, 1.0f);  // the ring is back at source 0
    player.Pause(EFFECT_ID::BOOM);
    EXPECT_TRUE(scene.Backend().Voice(owned[0]->Voice())->paused);
    EXPECT_FALSE(scene.Backend().Voice(owned[1]->Voice())->paused);
    player.Resume(EFFECT_ID::BOOM);
    EXPECT_FALSE(scene.Backend().Voice(owned[0]->Voice())->paused);
}

TEST_F(RingTest, AnEffectWithoutAClipIsSilentButTakesItsTurn) {
    (*clips)[static_cast<std::size_t>(EFFECT_ID::BOOM)] = {};
    clips->resize(3);  // and OK has no slot at all
    SoundPlayerForPC& player = AddPlayer<SoundPlayerForPC>(3);
    player.PlaySound(EFFECT_ID::BOOM, 1.0f);
    player.PlaySound(EFFECT_ID::OK, 1.0f);
    EXPECT_FALSE(owned[0]->IsPlaying());
    EXPECT_FALSE(owned[1]->IsPlaying());
    // Each silent play still moves the index: 0 to 1 for BOOM, whose slot holds an empty clip id,
    // and 1 to 2 for OK, whose index 3 lies past a list of three.
    EXPECT_EQ(player.Index(), 2);
}

TEST_F(RingTest, AnEmptyRingPlaysNothing) {
    const int voices = scene.Backend().ActiveVoices();
    // A ring of size zero has no source to index and no size to wrap by, so calls must return and
    // leave the index at 0.
    SoundPlayerForPC& pc = AddPlayer<SoundPlayerForPC>(0);
    pc.PlaySound(EFFECT_ID::OK, 1.0f);
    pc.Stop(EFFECT_ID::OK);
    SoundPlayerForIOS& ios = AddPlayer<SoundPlayerForIOS>(0);
    ios.PlaySound(EFFECT_ID::OK, 1.0f);
    ios.Pause(EFFECT_ID::OK);
    EXPECT_EQ(pc.Index(), 0);
    EXPECT_EQ(ios.Index(), 0);
    EXPECT_EQ(scene.Backend().ActiveVoices(), voices);
}

TEST_F(RingTest, IosOneShotsOverlapAtTheSourceVolumeTimesThePlayVolume) {
    SoundPlayerForIOS& player = AddPlayer<SoundPlayerForIOS>(2);
    owned[0]->SetVolume(0.5f);
    player.PlaySound(EFFECT_ID::BOOM, 0.8f);  // source 0
    player.PlaySound(EFFECT_ID::OK, 1.0f);    // source 1
    player.PlaySound(EFFECT_ID::OK, 0.4f);    // source 0 again: the BOOM goes on

    const auto& onFirst = player.OneShots(0);
    ASSERT_EQ(onFirst.size(), 2u);
    // Source 0 has volume 0.5, so the plays at 0.8 and 0.4 come out as 0.5 * 0.8 = 0.4 and 0.5 *
    // 0.4 = 0.2.
    EXPECT_FLOAT_EQ(scene.VoiceVolume(onFirst[0]), 0.4f);
    EXPECT_FLOAT_EQ(scene.VoiceVolume(onFirst[1]), 0.2f);
    EXPECT_EQ(scene.Backend().Voice(onFirst[0])->clip, Clip(EFFECT_ID::BOOM));
    EXPECT_EQ(scene.Backend().Voice(onFirst[0])->loops, 0);
    EXPECT_FALSE(owned[0]->IsPlaying());  // one-shots leave the source's own clip alone
    // Three plays on two sources leave the index at 3 mod 2 = 1, so the calls below reach source
    // 1.
    EXPECT_EQ(player.Index(), 1);

    // Stop reaches the next source's one-shots only.
    const engine::VoiceId onSecond = player.OneShots(1).at(0);
    player.Pause(EFFECT_ID::BUTTON_CLICK);
    EXPECT_TRUE(scene.Backend().Voice(onSecond)->paused);
    player.Resume(EFFECT_ID::BUTTON_CLICK);
    EXPECT_FALSE(scene.Backend().Voice(onSecond)->paused);
    player.Stop(EFFECT_ID::BUTTON_CLICK);
    // The voice id was copied out earlier because Stop empties the list it came from.
    EXPECT_FALSE(scene.Backend().Voice(onSecond));
    EXPECT_TRUE(player.OneShots(1).empty());
    EXPECT_TRUE(scene.Backend().Voice(onFirst[0]));
    EXPECT_TRUE(scene.Backend().Voice(onFirst[1]));
}

TEST_F(RingTest, IosForgetsOneShotsThatEnded) {
    SoundPlayerForIOS& player = AddPlayer<SoundPlayerForIOS>(1);
    player.PlaySound(EFFECT_ID::OK, 1.0f);
    scene.Backend().Stop(player.OneShots(0).at(0));  // the sound ran out
    player.PlaySound(EFFECT_ID::OK, 1.0f);
    // Keeping the ended voice would make this 2, and the list would grow with each play.
    EXPECT_EQ(player.OneShots(0).size(), 1u);
}

}  // namespace
}  // namespace bunstack::test
