/*
 * Builds the node an animated character is drawn on, sized from the art: a scale of 4 gives 128 by
 * 144 canvas units.
 */
#include "characters/character_figure_layout.hpp"

#include "characters/character_animation_helper.hpp"
#include "engine/node.hpp"
#include "engine/ui/layout_builders.hpp"
#include "engine/ui/sprite.hpp"

namespace bunstack {

CharacterAnimationHelper& CharacterFigureLayout::Build(engine::Node& parent, engine::Vec2 at, float scale,
                                                       int depth) {
    engine::Node& node = engine::layout::AddNode(parent, "Character", at);
    auto& picture = node.AddComponent<engine::Sprite>();
    picture.pivot = {0.5f, 0.0f};  // stands on its feet
    picture.SetSize(Size(scale));
    picture.depth = depth;
    // Shares the sprite's node, where the helper looks when no sprite is wired to it.
    return node.AddComponent<CharacterAnimationHelper>();
}

}  // namespace bunstack
