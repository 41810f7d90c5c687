#pragma once

#include "engine/tween/value_tween.hpp"

namespace engine {

// The node's local position.
class TweenPosition final : public ValueTween<Vec3> {
public:
    Vec3 Current() const override;

protected:
    void Set(Vec3 value) override;
};

}  // namespace engine
