#pragma once

#include "engine/component.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace bunstack {

// The showcase's full-screen background. It takes every press that nothing
// in front of it takes, so the screen beneath stays untouched, and a press
// (when it starts) closes a replay once its end panel is up.
class Bg_Button : public engine::Component, public engine::PointerHandler {
public:
    void OnPress(bool down) override;
};

}  // namespace bunstack
