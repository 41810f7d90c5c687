/*
 * Hands the node's position to ValueTween, which blends all three axes in one step.
 */
#include "engine/tween/tween_position.hpp"

#include "engine/node.hpp"

namespace engine {

Vec3 TweenPosition::Current() const {
    return GetNode().position;
}
void TweenPosition::Set(Vec3 value) {
    GetNode().position = value;
}

}  // namespace engine
