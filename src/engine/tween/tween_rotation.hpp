#pragma once

#include "engine/tween/value_tween.hpp"

namespace engine {

// The node's rotation in degrees.
class TweenRotation final : public ValueTween<float> {
public:
    float Current() const override;

protected:
    void Set(float value) override;
};

}  // namespace engine
