/*
 * Feeds interpolated degrees to the node's rotation; going from 350 to 10 sweeps back through 180.
 */
#include "engine/tween/tween_rotation.hpp"

#include "engine/node.hpp"

namespace engine {

float TweenRotation::Current() const {
    return GetNode().rotation;
}
void TweenRotation::Set(float value) {
    GetNode().rotation = value;
}

}  // namespace engine
