/*
 * Tweens a node's scale; both ends start at 1, so setting only one end tweens to or from unit
 * scale.
 */
#pragma once

#include "engine/tween/value_tween.hpp"

namespace engine {

// The node's local scale.
class TweenScale final : public ValueTween<Vec2> {
public:
    TweenScale() {
        from = {1.0f, 1.0f};
        to = {1.0f, 1.0f};
    }
    Vec2 Current() const override;

protected:
    void Set(Vec2 value) override;
};

}  // namespace engine
