#pragma once

#include "engine/tween/value_tween.hpp"

namespace engine {

// The colour of the widget on the node, or the node's own tint when it has
// no widget.
class TweenColor final : public ValueTween<Color> {
public:
    TweenColor() {
        from = Color{};
        to = Color{};
    }
    Color Current() const override;

protected:
    void Set(Color value) override;
};

}  // namespace engine
