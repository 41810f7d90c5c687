#pragma once

#include "engine/component.hpp"
#include "engine/math.hpp"

#include <optional>

namespace engine {

class Node;

// Groups the widgets below its node: its alpha multiplies theirs, its depth
// orders them against other panels, and an optional clipping rectangle (in
// the node's local space) cuts what they draw and where they take presses.
// A panel at alpha 0 draws nothing and takes no presses.
class Panel final : public Component {
public:
    Panel() : Component(RenderRole::Panel) {}

    float alpha = 1.0f;
    int depth = 0;
    std::optional<Rect> clip;

    // Alpha times the alpha of every panel above.
    float EffectiveAlpha() const;
    // The panel at or above a node (nullptr when there is none).
    static Panel* Of(const Node& node);
};

}  // namespace engine
