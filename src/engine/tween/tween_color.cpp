/*
 * Reads and writes the color of the node's Widget, or the node's own color without one; values are
 * stored unclamped.
 */
#include "engine/tween/tween_color.hpp"

#include "engine/node.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

Color TweenColor::Current() const {
    if (const Widget* widget = mTarget.Get(GetNode())) return widget->color;
    return GetNode().color;
}

void TweenColor::Set(Color value) {
    if (Widget* widget = mTarget.Get(GetNode())) {
        widget->color = value;
    } else {
        GetNode().color = value;
    }
}

}  // namespace engine
