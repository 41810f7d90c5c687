#pragma once

#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace bunstack {

// One tile of the food book's grid: the picture of the ingredient it shows
// and its "new" badge. The tile's button sits on the same node; the picture
// is the node's first child.
class InfoTile : public engine::Component, public Wired {
public:
    // Scene content.
    engine::Ref<engine::Sprite> _icon;
    engine::Ref<engine::Node> _new;

    // The ingredient index the tile shows, within the selected category.
    int index = 0;

    // The resting colour of the tile's button.
    void SetDefaultColor(engine::Color color);

    void CheckWiring() const override;

protected:
    void Awake() override;
};

}  // namespace bunstack
