/*
 * Tests how the effect loader fills its array of clips, where an effect's position in the array is
 * fixed: BUTTON_CLICK 0, BOOM 1, MATCH_TILE 2, OK 3. Requests are queued together and the audio
 * engine delivers one clip a frame. The manager's own loader in the boot scene uses the same
 * queue, so a loader added later waits behind it. A scene may hand in an array, which is filled in
 * place if it has slots.
 */
#include "sound/sound_clip_loader.hpp"

#include "engine/audio.hpp"
#include "engine/services/log_capture.hpp"
#include "engine/world.hpp"
#include "sound_scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bunstack::test {
namespace {

class SoundClipLoaderTest : public ::testing::Test {
protected:
    // A loader created on a node of its own, once the scene runs.
    SoundClipLoader& AddLoader(SoundScene& scene, EffectClips clips = {}) {
        // The scene must already be booted, since the node is added to its running root. Without
        // clips the loader gets a null array and makes its own.
        engine::Node& root = scene.H().World().FindScene(SoundScene::BOOT)->Root();
        return root.AddChild("Loader").AddComponent<SoundClipLoader>(std::move(clips));
    }

    std::string PathOf(const SoundScene& scene, engine::ClipId clip) const {
        const auto path = scene.Backend().ClipPath(clip);
        // A clip that isn't loaded reads as (none), so a failed comparison shows an empty slot
        // plainly.
        return path ? path->filename().string() : std::string("(none)");
    }
};

TEST_F(SoundClipLoaderTest, LoadsEveryEffectInParallelIntoItsSlot) {
    // BOOM is present as mp3 here and as wav in other tests; either one fills the same slot.
    SoundScene scene{{"BUTTON_CLICK.wav", "BOOM.mp3", "MATCH_TILE.wav", "OK.wav"}};
    scene.Boot();
    SoundClipLoader& loader = AddLoader(scene);
    ASSERT_TRUE(loader.AudioClips());
    ASSERT_EQ(loader.AudioClips()->size(), 4u);
    // The array has its full size at once, but its slots are empty until clips arrive.
    EXPECT_FALSE((*loader.AudioClips())[0]);

    // Four loads of the manager's loader come first, then these four, at one a frame.
    scene.StepFrames(8);
    const std::vector<engine::ClipId>& clips = *loader.AudioClips();
    EXPECT_EQ(PathOf(scene, clips[0]), "BUTTON_CLICK.wav");
    EXPECT_EQ(PathOf(scene, clips[1]), "BOOM.mp3");
    EXPECT_EQ(PathOf(scene, clips[2]), "MATCH_TILE.wav");
    EXPECT_EQ(PathOf(scene, clips[3]), "OK.wav");
}

TEST_F(SoundClipLoaderTest, AllFourAreAskedForAtOnceAndArriveOneAFrame) {
    SoundScene scene{{"BUTTON_CLICK.wav", "BOOM.wav", "MATCH_TILE.wav", "OK.wav"}};
    scene.Boot();
    // Uses the manager's own loader, because its requests are the first in the queue and can be
    // counted from frame 1.
    SoundClipLoader* loader = scene.Manager()._soundClipLoader.Get();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(scene.H().Runtime().GetAudio().PendingLoads(), 4u);

    for (std::size_t frame = 1; frame <= 4; ++frame) {
        scene.StepFrames(1);
        const auto& clips = *loader->AudioClips();
        const auto filled = static_cast<std::size_t>(
            std::count_if(clips.begin(), clips.end(), [](engine::ClipId c) { return bool(c); }));
        // After frame 1 one slot is filled, after frame 4 all four.
        EXPECT_EQ(filled, frame);
    }
    EXPECT_FALSE(loader->IsSequenceRunning(SoundClipLoader::LOAD_SEQUENCE));
}

TEST_F(SoundClipLoaderTest, ASceneArrayWithSlotsIsKeptAndAnEmptyOneReplaced) {
    SoundScene scene{{"BUTTON_CLICK.wav", "BOOM.wav", "MATCH_TILE.wav", "OK.wav"}};
    scene.Boot();
    // Four empty slots, unlike the vector below, which has none.
    const auto withSlots = std::make_shared<std::vector<engine::ClipId>>(4);
    const auto empty = std::make_shared<std::vector<engine::ClipId>>();
    // Compares the pointers: the loader must share this very array, so that its owner sees the
    // clips arrive.
    EXPECT_EQ(AddLoader(scene, withSlots).AudioClips(), withSlots);

    const EffectClips& replaced = AddLoader(scene, empty).AudioClips();
    EXPECT_NE(replaced, empty);
    EXPECT_EQ(replaced->size(), 4u);
    // The replacement is a new array; the one handed in isn't resized.
    EXPECT_TRUE(empty->empty());

    scene.StepFrames(SoundScene::FRAMES_TO_LOAD_EFFECTS);
    EXPECT_EQ(PathOf(scene, (*withSlots)[3]), "OK.wav");
}

TEST_F(SoundClipLoaderTest, AMissingEffectLeavesOnlyItsSlotEmpty) {
    bunstack_test::LogCapture log;
    // BOOM is left out in both formats.
    SoundScene scene{{"BUTTON_CLICK.wav", "MATCH_TILE.wav", "OK.wav"}};
    scene.Boot();
    SoundClipLoader& loader = AddLoader(scene);
    scene.StepFrames(10);

    const std::vector<engine::ClipId>& clips = *loader.AudioClips();
    EXPECT_TRUE(clips[0]);
    // The gap stays where it is. Moving later clips down would make effects play under the wrong
    // id.
    EXPECT_FALSE(clips[1]);
    EXPECT_TRUE(clips[2]);
    EXPECT_TRUE(clips[3]);
    // The prefix matches the node name from AddLoader, so the same failure in the manager's loader
    // isn't counted. The path named is the mp3 one.
    const std::string message =
        "[Loader] sound load failed. path : " + (scene.StreamingDir() / "BOOM.mp3").string() + ", error : ";
    EXPECT_EQ(log.CountContaining(message), 1u);
}

TEST_F(SoundClipLoaderTest, AnArrayTooShortForAnEffectFailsThatEffectByName) {
    bunstack_test::LogCapture log;
    SoundScene scene{{"BUTTON_CLICK.wav", "BOOM.wav", "MATCH_TILE.wav", "OK.wav"}};
    scene.Boot();
    // Two slots are enough for indexes 0 and 1. MATCH_TILE and OK need 2 and 3, so each is logged
    // by name and the array isn't grown.
    const auto two = std::make_shared<std::vector<engine::ClipId>>(2);
    AddLoader(scene, two);
    scene.StepFrames(SoundScene::FRAMES_TO_LOAD_EFFECTS);
    EXPECT_TRUE((*two)[0]);
    EXPECT_TRUE((*two)[1]);
    EXPECT_EQ(log.CountContaining("[Loader] no clip slot for OK: the clip array has 2 slots"), 1u);
    EXPECT_EQ(log.CountContaining("[Loader] no clip slot for MATCH_TILE"), 1u);
}

}  // namespace
}  // namespace bunstack::test
