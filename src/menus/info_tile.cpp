#include "menus/info_tile.hpp"

#include "engine/node.hpp"
#include "engine/ui/button.hpp"

namespace bunstack {

void InfoTile::SetDefaultColor(engine::Color color) {
    if (engine::Button* button = GetNode().GetComponent<engine::Button>())
        button->SetColor(engine::Button::State::Normal, color);
}

}  // namespace bunstack
