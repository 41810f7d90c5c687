/*
 * Turns pointer movement on the touch area into movement of the burger view. A press stores the
 * pointer's position; each drag passes on the change since then and stores the new position for
 * the next one.
 */
#include "custom/stack_scroll.hpp"

#include "custom/make_burger_stack.hpp"
#include "engine/input.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"

namespace bunstack {

void StackScroll::Awake() {
    RequireWiring(*this);
}

void StackScroll::CheckWiring() const {
    WiringCheck(*this).Need(BUNSTACK_WIRED(_makeBurgerStack)).Done();
}

engine::Vec2 StackScroll::PointerPosition() const {
    const engine::Input* input = GetWorld().GetServices().input;
    // Without an input service the stored position comes back, so a drag amounts to zero.
    return input ? input->PointerPosition() : mPrevPosition;
}

void StackScroll::OnPress(bool down) {
    if (down) mPrevPosition = PointerPosition();
}

void StackScroll::OnDrag(engine::Vec2 /*delta*/) {
    const engine::Vec2 pointer = PointerPosition();
    // A pointer going from y 100 to 140 passes (100 - 140) * 0.5 = -20.
    _makeBurgerStack->DragBurgerViewPosition((mPrevPosition.y - pointer.y) * DRAG_SPEED);
    mPrevPosition = pointer;
}

}  // namespace bunstack
