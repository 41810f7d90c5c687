#pragma once

#include "engine/component.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace bunstack {

// On each burger of the backdrop: letting go of a press on it is a tap.
class DropBurger : public engine::Component, public engine::PointerHandler {
protected:
    void OnPress(bool down) override;
};

}  // namespace bunstack
