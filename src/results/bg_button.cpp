/*
 * Hands the start of a press to Scene_MakeComplete and ignores its release.
 */
#include "results/bg_button.hpp"

#include "results/scene_make_complete.hpp"

namespace bunstack {

void Bg_Button::OnPress(bool down) {
    if (!down) return;
    Scene_MakeComplete::Required().OnClick_BgButton();
}

}  // namespace bunstack
