/*
 * Checks on creation that the icon, the badge and a button on the same node are there;
 * SetDefaultColor relies on that button and changes only its Normal colour.
 */
#include "menus/info_tile.hpp"

#include "engine/node.hpp"
#include "engine/ui/button.hpp"

namespace bunstack {

void InfoTile::Awake() {
    RequireWiring(*this);
}

void InfoTile::CheckWiring() const {
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_icon))
        .Need(BUNSTACK_WIRED(_new))
        .Need("a button on the tile", GetNode().GetComponent<engine::Button>() != nullptr)
        .Done();
}

void InfoTile::SetDefaultColor(engine::Color color) {
    GetNode().GetComponent<engine::Button>()->SetColor(engine::Button::State::Normal, color);
}

}  // namespace bunstack
