#include "custom/stack_scroll.hpp"

#include "custom/make_burger_stack.hpp"
#include "engine/input.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"

namespace bunstack {

engine::Vec2 StackScroll::PointerPosition() const {
    const engine::Input* input = GetWorld().GetServices().input;
    return input ? input->PointerPosition() : mPrevPosition;
}

void StackScroll::OnPress(bool down) {
    if (down) mPrevPosition = PointerPosition();
}

void StackScroll::OnDrag(engine::Vec2 /*delta*/) {
    const engine::Vec2 pointer = PointerPosition();
    if (MakeBurgerStack* stack = _makeBurgerStack.Get())
        stack->DragBurgerViewPosition((mPrevPosition.y - pointer.y) * DRAG_SPEED);
    mPrevPosition = pointer;
}

}  // namespace bunstack
