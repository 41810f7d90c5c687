/*
 * Checks a component that removes the node it sits on once it starts. The scene holds one enabled
 * converter with a child, one plain node and one disabled converter, and world ticks give the
 * components their chance to start.
 */
#include "characters/character_animation_converter.hpp"

#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"

#include <gtest/gtest.h>

namespace bunstack {
namespace {

TEST(CharacterAnimationConverter, DestroysItsOwnObjectWhenItStartsAndNothingElse) {
    engine::Services services;
    engine::World world{services};
    world.Catalog().Register("Character", [](engine::Scene& scene) {
        engine::Node& converted = scene.Root().AddChild("Converted");
        converted.AddComponent<CharacterAnimationConverter>();
        converted.AddChild("Pose");
        scene.Root().AddChild("Kept");
        // Switched off before it ever starts: it waits, and so does its object.
        scene.Root().AddChild("Waiting").AddComponent<CharacterAnimationConverter>().SetEnabled(false);
    });
    world.LoadScene("Character");
    world.Tick(1.0f / 60.0f);

    EXPECT_EQ(world.FindNode("Character/Converted"), nullptr);
    // The child goes with its parent, though it carries no converter of its own.
    EXPECT_EQ(world.FindNode("Character/Converted/Pose"), nullptr);
    EXPECT_NE(world.FindNode("Character/Kept"), nullptr);
    engine::Node* waiting = world.FindNode("Character/Waiting");
    // Stops the test here, since the pointer is dereferenced next.
    ASSERT_NE(waiting, nullptr);

    // Enabling alone is not what the test relies on: the start, and with it the removal, is
    // expected within the next tick.
    waiting->GetComponent<CharacterAnimationConverter>()->SetEnabled(true);
    world.Tick(1.0f / 60.0f);
    EXPECT_EQ(world.FindNode("Character/Waiting"), nullptr);
}

}  // namespace
}  // namespace bunstack
