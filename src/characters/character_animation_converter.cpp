/*
 * Removes its own node from the world when it starts.
 */
#include "characters/character_animation_converter.hpp"

#include "engine/world.hpp"

namespace bunstack {

void CharacterAnimationConverter::Start() {
    GetWorld().Destroy(GetNode());
}

}  // namespace bunstack
