/*
 * Passes the release of a press, not its start, on to the burger screen.
 */
#include "characters/drop_burger.hpp"

#include "characters/scene_burger_drops.hpp"

namespace bunstack {

void DropBurger::OnPress(bool down) {
    if (down) return;
    Scene_BurgerDrops::Required().OnClick_Burger(GetNode());
}

}  // namespace bunstack
