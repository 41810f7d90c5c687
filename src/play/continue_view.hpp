#pragma once

#include "core/callbacks.hpp"

namespace bunstack {

// What the play scene asks of the panel that offers a continue when time
// runs out: offer it, and answer through the callback (true when the player
// earned a continue). The panel component on Scene_Play::_uiContinue
// implements it; without one the continue counts as declined.
class ContinueView {
public:
    virtual ~ContinueView() = default;
    virtual void Continue(ContinueCallback callback) = 0;
};

}  // namespace bunstack
