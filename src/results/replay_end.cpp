/*
 * Unloads the MakeComplete scene when the player goes back from a replay. OnEnable and OnDisable
 * add and remove the same callback, so the back key runs the button's own handler, click sound
 * included.
 */
#include "results/replay_end.hpp"

#include "flow/backkey_manager.hpp"
#include "flow/scene_manager.hpp"
#include "sound/play_effect.hpp"

namespace bunstack {

void Replay_End::OnEnable() {
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RegisterBackkeyCallback(Callback::Of<&Replay_End::OnClick_Back>(this));
}

void Replay_End::OnDisable() {
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RemoveBackkeyCallback(Callback::Of<&Replay_End::OnClick_Back>(this));
}

void Replay_End::OnClick_Back() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    SceneManager::Required().UnloadScene(SceneName::MakeComplete);
}

}  // namespace bunstack
