/*
 * Reads and writes the node's scale for the tween, both axes at once.
 */
#include "engine/tween/tween_scale.hpp"

#include "engine/node.hpp"

namespace engine {

Vec2 TweenScale::Current() const {
    return GetNode().scale;
}
void TweenScale::Set(Vec2 value) {
    GetNode().scale = value;
}

}  // namespace engine
