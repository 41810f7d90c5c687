#pragma once

#include "engine/math.hpp"

namespace engine {

// A component that wants the pointer. Input finds the front-most touchable
// widget under a press and hands the press to every enabled PointerHandler
// on that widget's node, or on its nearest ancestor that has one. The node
// then keeps the pointer until release: drags go to it, and a release that
// moved less than the click threshold is a click. Read the pointer position
// from Input::PointerPosition() inside these calls.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPress(bool /*down*/) {}
    virtual void OnClick() {}
    virtual void OnDrag(Vec2 /*delta*/) {}
    // Mouse only: the pointer moved onto (true) or off (false) the node
    // while no button was held.
    virtual void OnHover(bool /*over*/) {}
};

}  // namespace engine
