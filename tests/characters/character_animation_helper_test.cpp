/*
 * Checks the component that plays a character's animation on a sprite. World ticks feed it frame
 * time, it advances the loop by the ticks that are due, and the sprite's atlas and picture names
 * show the result. Status and character are set on the helper directly: a new status shows up with
 * the next tick, a new character at once.
 */
#include "characters/character_animation_helper.hpp"

#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/services.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"

#include <gtest/gtest.h>

namespace bunstack {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class CharacterAnimationHelperTest : public ::testing::Test {
protected:
    CharacterAnimationHelperTest() {
        world.Catalog().Register("Showcase", [](engine::Scene& scene) {
            engine::Node& node = scene.Root().AddChild("Character");
            node.AddComponent<engine::Sprite>();
            node.AddComponent<CharacterAnimationHelper>();
        });
        world.LoadScene("Showcase");
        // A tick of zero length lets the components start without adding time, so the frame counts
        // in the tests begin from an empty clock.
        world.Tick(0.0f);
        engine::Node* node = world.FindNode("Showcase/Character");
        sprite = node->GetComponent<engine::Sprite>();
        helper = node->GetComponent<CharacterAnimationHelper>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Tick(kFrame);
    }

    engine::Services services;
    engine::World world{services};
    engine::Sprite* sprite = nullptr;
    CharacterAnimationHelper* helper = nullptr;
};

TEST_F(CharacterAnimationHelperTest, StartsOnTheFirstPictureOfTheStarter) {
    EXPECT_EQ(sprite->AtlasName(), "character_0");
    EXPECT_EQ(sprite->SpriteName(), "character_0_0");
}

TEST_F(CharacterAnimationHelperTest, FramesDriveTheLoopAtSixtyTicksPerSecond) {
    // 18 frames of a sixtieth run 17 ticks: the blink is one tick away.
    Frames(18);
    EXPECT_EQ(helper->nowOrderIndex(), 17);
    EXPECT_EQ(sprite->SpriteName(), "character_0_0");
    Frames(1);
    EXPECT_EQ(sprite->SpriteName(), "character_0_1");

    // A long frame catches up several ticks at once.
    world.Tick(0.045f);
    // Nineteen frames ran 18 ticks and left one tick in the carry. 0.045 s adds 2.7 ticks, so
    // three of the 3.7 run and the position goes from 18 to 21.
    EXPECT_EQ(helper->nowOrderIndex(), 21);
    EXPECT_EQ(sprite->SpriteName(), "character_0_2");
}

TEST_F(CharacterAnimationHelperTest, DisabledHelperHoldsItsPictureButStillTakesANewCharacter) {
    Frames(20);
    const int position = helper->nowOrderIndex();
    helper->SetEnabled(false);
    Frames(30);
    EXPECT_EQ(helper->nowOrderIndex(), position);
    // Twenty frames ran 19 ticks. The last one showed entry 18, the second of the two entries with
    // picture 1.
    EXPECT_EQ(sprite->SpriteName(), "character_0_1");

    helper->_status = CHARACTER_ANIMATION_STATUS::win;
    // No frame runs after this call, so the checks below see what SetCharacter itself put on the
    // sprite: entry 0 of character 1's win loop, picture 3.
    helper->SetCharacter(1);
    EXPECT_EQ(sprite->AtlasName(), "character_1");
    EXPECT_EQ(sprite->SpriteName(), "character_1_3");
    EXPECT_EQ(helper->nowOrderIndex(), 0);
}

TEST_F(CharacterAnimationHelperTest, StatusChangeShowsTheNewLoopFromItsStart) {
    Frames(40);
    helper->_status = CHARACTER_ANIMATION_STATUS::lose;
    Frames(1);
    // The one tick showed entry 0 of the lose loop and moved on, so the index already points at
    // entry 1.
    EXPECT_EQ(helper->nowOrderIndex(), 1);
    EXPECT_EQ(sprite->SpriteName(), "character_0_0");
    Frames(24);
    // 25 ticks into the lose loop, the entry on show is number 24.
    EXPECT_EQ(sprite->SpriteName(), "character_0_6");
}

}  // namespace
}  // namespace bunstack
