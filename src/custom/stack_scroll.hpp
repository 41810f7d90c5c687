#pragma once

#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace bunstack {

class MakeBurgerStack;

// The touch area over the editor's burger: a finger (or the mouse) dragging
// it moves the burger up and down at half the pointer's speed, so a tall
// burger can be looked over. The next stacking snaps it back.
class StackScroll : public engine::Component, public engine::PointerHandler, public Wired {
public:
    static constexpr float DRAG_SPEED = 0.5f;

    // Scene content.
    engine::Ref<MakeBurgerStack> _makeBurgerStack;

    void OnPress(bool down) override;
    void OnDrag(engine::Vec2 delta) override;

    void CheckWiring() const override;

protected:
    void Awake() override;

private:
    engine::Vec2 PointerPosition() const;

    engine::Vec2 mPrevPosition;
};

}  // namespace bunstack
