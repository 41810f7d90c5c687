/*
 * Keeps one value from 0 to 1, shows it as a fill amount and a thumb position, and turns a pointer
 * position back into a value through the bar's inverse transform. Presses and drags both end in
 * SetValue, so listeners hear of them just as they hear of a change made from code.
 */
#include "engine/ui/slider.hpp"

#include "engine/input.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"

#include <algorithm>

namespace engine {

void Slider::Awake() {
    if (!mBackground) mBackground = GetNode().GetComponent<Widget>();
    Show();
}

void Slider::SetForeground(Sprite* foreground) {
    mForeground = foreground;
    Show();
}

void Slider::SetThumb(Node* thumb) {
    mThumb = thumb;
    Show();
}

void Slider::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Compared after clamping, so dragging on past the end of a full bar stays at 1 and does not
    // tell onChange again.
    if (value == mValue) return;
    mValue = value;
    Show();
    onChange(mValue);
}

void Slider::SetValueWithoutNotify(float value) {
    mValue = std::clamp(value, 0.0f, 1.0f);
    Show();
}

void Slider::Show() {
    if (Sprite* fg = mForeground.Get()) fg->fillAmount = mValue;
    Node* thumb = mThumb.Get();
    Widget* bar = mBackground.Get();
    if (!thumb || !bar) return;
    const Rect r = bar->LocalRect();
    const Vec2 local = direction == Direction::Horizontal ? Vec2{r.x + r.w * mValue, r.y + r.h * 0.5f}
                                                          : Vec2{r.x + r.w * 0.5f, r.y + r.h * mValue};
    thumb->SetWorldPosition(bar->GetNode().WorldTransform().Apply(local));
}

void Slider::SetFromPointer() {
    Widget* bar = mBackground.Get();
    const World* world = GetNode().GetWorld();
    if (!bar || !world || !world->GetServices().input) return;
    const Affine transform = bar->GetNode().WorldTransform();
    // A bar scaled to zero on an axis has no inverse transform, so the value stays as it is.
    if (transform.a * transform.d - transform.b * transform.c == 0.0f) return;
    const Vec2 p = transform.Inverse().Apply(world->GetServices().input->PointerPosition());
    const Rect r = bar->LocalRect();
    if (direction == Direction::Horizontal) {
        // With r.x = -50 and r.w = 200, a pointer at p.x = 0 gives 0.25; positions beyond the bar
        // are clamped in SetValue.
        if (r.w > 0.0f) SetValue((p.x - r.x) / r.w);
    } else if (r.h > 0.0f) {
        SetValue((p.y - r.y) / r.h);
    }
}

void Slider::OnPress(bool down) {
    if (down) SetFromPointer();
}

void Slider::OnDrag(Vec2 /*delta*/) {
    SetFromPointer();
}

}  // namespace engine
