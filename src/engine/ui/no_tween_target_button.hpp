#pragma once

#include "engine/ui/button.hpp"

namespace engine {

// A button whose presses and hovers tint nothing: it lets go of its colour
// target as soon as it has initialised.
class NoTweenTargetButton : public Button {
protected:
    void Awake() override;
};

}  // namespace engine
