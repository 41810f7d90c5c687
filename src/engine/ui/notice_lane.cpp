#include "engine/ui/notice_lane.hpp"

#include "engine/node.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"

namespace engine {

float NoticeLane::ShownHeight() const {
    const Node& node = GetNode();
    if (IsDestroyRequested() || !node.ActiveInHierarchy()) return 0.0f;
    const Widget* widget = node.GetComponent<Widget>();
    return widget ? widget->Size().y * node.scale.y : 0.0f;
}

void NoticeLane::Update(float /*dt*/) {
    const float height = ShownHeight();
    if (height <= 0.0f) return;
    float y = top;
    // Only while a notice shows, and there are two or three of them at most.
    for (const NoticeLane* other : GetWorld().FindAll<NoticeLane>()) {
        if (other == this || other->rank >= rank) continue;
        if (const float above = other->ShownHeight(); above > 0.0f) y -= above + gap;
    }
    GetNode().position.y = y - height / 2.0f;
}

}  // namespace engine
