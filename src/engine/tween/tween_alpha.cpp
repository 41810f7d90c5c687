/*
 * Reads and writes a single alpha, choosing between the node's Panel and its tint on each call.
 */
#include "engine/tween/tween_alpha.hpp"

#include "engine/node.hpp"
#include "engine/ui/panel.hpp"

#include <algorithm>

namespace engine {

float TweenAlpha::Current() const {
    if (const Panel* panel = mTarget.Get(GetNode())) return panel->alpha;
    return GetNode().color.a;
}

void TweenAlpha::Set(float value) {
    // Out-of-range values land on the nearest bound, so 1.1 is stored as 1.
    value = std::clamp(value, 0.0f, 1.0f);
    if (Panel* panel = mTarget.Get(GetNode())) {
        panel->alpha = value;
    } else {
        GetNode().color.a = value;
    }
}

}  // namespace engine
