/*
 * Stacks notices downwards: each shown lane works out its own place every frame from the heights
 * of the shown lanes of lower rank. The lanes exchange references in Awake.
 */
#include "engine/ui/notice_lane.hpp"

#include "engine/node.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"

#include <algorithm>

namespace engine {

void NoticeLane::Awake() {
    for (NoticeLane* other : GetWorld().FindAll<NoticeLane>(true)) {
        if (other == this) continue;
        Add(*other);
        other->Add(*this);
    }
}

void NoticeLane::Add(NoticeLane& other) {
    const bool known = std::any_of(mOthers.begin(), mOthers.end(),
                                   [&other](const Ref<NoticeLane>& lane) { return lane.Get() == &other; });
    // Listed twice, a lane's height would push this one down twice.
    if (!known) mOthers.emplace_back(&other);
}

float NoticeLane::ShownHeight() const {
    const Node& node = GetNode();
    if (IsDestroyRequested() || !node.ActiveInHierarchy()) return 0.0f;
    const Widget* widget = node.GetComponent<Widget>();
    return widget ? widget->Size().y * node.scale.y : 0.0f;
}

void NoticeLane::Update(float /*dt*/) {
    const float height = ShownHeight();
    if (height <= 0.0f) return;
    // References to destroyed lanes must go before the loop below dereferences them.
    std::erase_if(mOthers, [](const Ref<NoticeLane>& lane) { return !lane; });
    float y = top;
    for (const Ref<NoticeLane>& other : mOthers) {
        if (other->rank >= rank) continue;
        if (const float above = other->ShownHeight(); above > 0.0f) y -= above + gap;
    }
    // The node sits at the notice's centre: with top 100, gap 12 and a notice 40 high above, y is
    // 48, and a notice 20 high is centred at 38.
    GetNode().position.y = y - height / 2.0f;
}

}  // namespace engine
