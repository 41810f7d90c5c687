/*
 * Keeps one scroll offset between 0 and MaxOffset and derives both the content's position and the
 * thumb from it. Height changes and drags both end in ScrollTo, so the two stay in step.
 */
#include "custom/my_burger_list_scroll.hpp"

#include "engine/node.hpp"
#include "engine/ui/sprite.hpp"

#include <algorithm>

namespace bunstack {

void MyBurgerListScroll::Awake() {
    RequireWiring(*this);
}

void MyBurgerListScroll::CheckWiring() const {
    WiringCheck(*this).Need(BUNSTACK_WIRED(_content)).Need(BUNSTACK_WIRED(_thumb)).Done();
}

float MyBurgerListScroll::MaxOffset() const {
    return std::max(0.0f, mContentHeight - viewHeight);
}

void MyBurgerListScroll::SetContentHeight(float height) {
    mContentHeight = height;
    ScrollTo(mOffset);  // fewer rows may leave less to scroll
}

void MyBurgerListScroll::ScrollBy(float dy) {
    ScrollTo(mOffset + dy);
}

void MyBurgerListScroll::ScrollTo(float offset) {
    mOffset = std::clamp(offset, 0.0f, MaxOffset());
    _content->position.y = mOffset;
    PlaceThumb();
}

void MyBurgerListScroll::PlaceThumb() {
    engine::Sprite& thumb = *_thumb;
    const float range = MaxOffset();
    thumb.GetNode().SetActive(range > 0.0f);
    // Past here the content is taller than the window, so neither division below can be by zero.
    if (range <= 0.0f) return;
    // As long against the window as the window is against the list.
    const float length = viewHeight * viewHeight / mContentHeight;
    thumb.height = length;
    // With a window of 860 from viewTop 480 and content of 1720, the bar is 430 long; at offset
    // 430 of 860 its centre is 480 - 215 - 215 = 50, the window's middle.
    thumb.GetNode().position.y = viewTop - length / 2.0f - (viewHeight - length) * (mOffset / range);
}

}  // namespace bunstack
