#pragma once

#include "engine/math.hpp"

namespace engine {
class Node;
}

namespace bunstack {

class CharacterAnimationHelper;

// The picture an animated character is drawn in, on a child "Character":
// standing on its feet at the node's origin, each art pixel `scale` canvas
// units.
class CharacterFigureLayout {
public:
    // A character picture's size in art pixels.
    static constexpr engine::Vec2 ART_SIZE{32.0f, 36.0f};

    static constexpr engine::Vec2 Size(float scale) { return {ART_SIZE.x * scale, ART_SIZE.y * scale}; }
    static CharacterAnimationHelper& Build(engine::Node& parent, engine::Vec2 at, float scale, int depth);
};

}  // namespace bunstack
