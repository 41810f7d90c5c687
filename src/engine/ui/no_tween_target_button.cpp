/*
 * Runs the base button's set-up first, then clears its tween target.
 */
#include "engine/ui/no_tween_target_button.hpp"

namespace engine {

void NoTweenTargetButton::Awake() {
    Button::Awake();
    SetTweenTarget(nullptr);
}

}  // namespace engine
