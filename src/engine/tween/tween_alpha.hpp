#pragma once

#include "engine/tween/cached_component.hpp"
#include "engine/tween/value_tween.hpp"

namespace engine {

class Panel;

// The alpha of the Panel on the node, or of the node's tint (which fades its
// whole subtree) when it has no panel.
class TweenAlpha final : public ValueTween<float> {
public:
    TweenAlpha() {
        from = 1.0f;
        to = 1.0f;
    }
    float Current() const override;

protected:
    void Set(float value) override;

private:
    CachedComponent<Panel> mTarget;
};

}  // namespace engine
