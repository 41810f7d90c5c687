#pragma once

#include "engine/component.hpp"

namespace bunstack {

// Put on objects that only exist while a scene is edited on its own (a
// stand-in camera, sample content): on creation it runs the boot guard and
// then destroys its own object, so it never remains in the running game.
class DestroySelf : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace bunstack
