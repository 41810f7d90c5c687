#include "characters/drop_burger.hpp"

#include "characters/scene_burger_drops.hpp"

namespace bunstack {

void DropBurger::OnPress(bool down) {
    if (down) return;
    if (Scene_BurgerDrops* drops = Scene_BurgerDrops::instance()) drops->OnClick_Burger(GetNode());
}

}  // namespace bunstack
