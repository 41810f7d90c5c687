/*
 * Resizes a frame, its clipped window and its caption whenever the burger stack reports a new
 * layout. Awake subscribes Fit to that event and OnDestroy takes the listener off again. Fit turns
 * column rows into the holder's units through `scale` and derives all the other sizes from that
 * height.
 */
#include "play/stack_panel.hpp"

#include "engine/node.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "play/burger_stack.hpp"

namespace bunstack {

void StackPanel::Awake() {
    RequireWiring(*this);
    // The listener holds a Ref and tests it on each call, so a call after the panel is gone does
    // nothing.
    mListener = _stack->onLaidOut.Add([self = engine::Ref<StackPanel>(this)](float firstY, int rows) {
        if (StackPanel* panel = self.Get()) panel->Fit(firstY, rows);
    });
}

void StackPanel::OnDestroy() {
    if (BurgerStack* stack = _stack.Get()) stack->onLaidOut.Remove(mListener);
}

void StackPanel::CheckWiring() const {
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_stack))
        .Need(BUNSTACK_WIRED(_frame))
        .Need(BUNSTACK_WIRED(_window))
        .Need(BUNSTACK_WIRED(_caption))
        .Done();
}

void StackPanel::Fit(float firstY, int rows) {
    const float row = BurgerStack::COLUMN.ONE_PIXEL_SIZE;
    const float bottom = (firstY - rowsBelow * row) * scale;
    const float top = (firstY + (static_cast<float>(rows) + rowsAbove) * row) * scale;
    const float width = _frame->width - 2.0f * border;
    const float height = top - bottom;

    // The window's node carries the column: put the window's middle on the line.
    engine::Node& window = _window->GetNode();
    // With bottom at -20 and top at 60 the middle is 20, so the node goes 20 below centreY.
    window.position.y = centreY - (bottom + top) * 0.5f;
    _window->clip = engine::Rect{-width * 0.5f, bottom, width, height};

    _frame->height = height + 2.0f * border;
    _frame->GetNode().position.y = centreY;
    _caption->position.y = centreY + _frame->height * 0.5f + captionAbove;
}

float StackPanel::FrameHeight() const {
    return _frame->height;
}

}  // namespace bunstack
