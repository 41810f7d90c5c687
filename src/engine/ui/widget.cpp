/*
 * Places a widget's local rectangle on the canvas through its node's world transform. Hit tests go
 * the other way and take the point back into local space, so a rotated widget is hit on its real
 * shape and not on the larger WorldBounds.
 */
#include "engine/ui/widget.hpp"

#include "engine/node.hpp"

namespace engine {

void Widget::WorldCorners(Vec2 (&out)[4]) const {
    const Affine world = GetNode().WorldTransform();
    const Rect r = LocalRect();
    out[0] = world.Apply({r.x, r.y});
    out[1] = world.Apply({r.x + r.w, r.y});
    out[2] = world.Apply({r.x + r.w, r.y + r.h});
    out[3] = world.Apply({r.x, r.y + r.h});
}

Rect Widget::WorldBounds() const {
    Vec2 corners[4];
    WorldCorners(corners);
    return BoundsOf(corners);
}

bool Widget::HitTest(Vec2 canvasPoint) const {
    return HitTest(canvasPoint, GetNode().WorldTransform());
}

bool Widget::HitTest(Vec2 canvasPoint, const Affine& world) const {
    // A node squashed to nothing (a scale tween from 0) covers no point.
    if (world.a * world.d - world.b * world.c == 0.0f) return false;
    return LocalRect().Contains(world.Inverse().Apply(canvasPoint));
}

}  // namespace engine
