#pragma once

#include "engine/tween/cached_component.hpp"
#include "engine/tween/value_tween.hpp"

namespace engine {

class Widget;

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

private:
    CachedComponent<Widget> mTarget;
};

}  // namespace engine
