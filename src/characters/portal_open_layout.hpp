#pragma once

#include "engine/math.hpp"

namespace engine {
class Node;
}

namespace bunstack {

class Scene_Character;

// The summon show's pieces on the character screen: the portal that flies
// out of the portal button, grows and spins over the stage with sparks
// around it, and the white flash that hides the swap to the new character.
class PortalOpenLayout {
public:
    static constexpr int PORTAL_DEPTH = 700;
    static constexpr int FLASH_DEPTH = 800;

    // Seconds the portal takes to fly to the stage and to grow to its size.
    static constexpr float FLY_SECONDS = 0.8f;
    static constexpr float GROW_SECONDS = 3.0f;
    static constexpr float FLASH_SECONDS = 1.0f;

    // Builds _portalOpen (hidden) under the screen: child 0 the portal, child
    // 1 a catcher that keeps taps off the screen during the show, child 2 the
    // sparks. `from` is the portal button, `to` the stage, on the canvas.
    static void BuildPortalOpen(engine::Node& screen, engine::Vec2 from, engine::Vec2 to,
                                Scene_Character& owner);
    // Builds _whiteFront (inactive until the show flashes it).
    static void BuildWhiteFront(engine::Node& screen, Scene_Character& owner);
};

}  // namespace bunstack
