#pragma once

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ui/broadcast_receiver.hpp"

#include <string_view>

namespace engine {

struct DrawContext;

// Base of everything drawn on the canvas. A widget covers a rectangle of
// width x height canvas units placed around its node by the pivot (0..1, x
// right, y up). Draw order is panel depth, then widget depth, then tree order.
class Widget : public Component, public BroadcastReceiver {
public:
    int depth = 0;
    float width = 0.0f;
    float height = 0.0f;
    Vec2 pivot{0.5f, 0.5f};
    // Takes presses (see PointerHandler); widgets without it let them through.
    bool raycastTarget = false;
    Color color;

    Vec2 Size() const { return {width, height}; }
    void SetSize(Vec2 size) {
        width = size.x;
        height = size.y;
    }

    // The covered rectangle in the node's local space.
    Rect LocalRect() const { return {-pivot.x * width, -pivot.y * height, width, height}; }
    // Lower-left, lower-right, upper-right, upper-left on the canvas.
    void WorldCorners(Vec2 (&out)[4]) const;
    // The canvas rectangle those corners span.
    Rect WorldBounds() const;
    // Whether a canvas point lies on the widget as its node is placed now.
    bool HitTest(Vec2 canvasPoint) const;
    // The same against a given world transform (the draw list has it at hand).
    bool HitTest(Vec2 canvasPoint, const Affine& world) const;

    virtual void Draw(DrawContext& /*context*/) {}
    void OnBroadcast(std::string_view /*message*/) override {}

protected:
    Widget() : Component(RenderRole::Widget) {}
};

}  // namespace engine
