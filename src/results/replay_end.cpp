#include "results/replay_end.hpp"

#include "flow/backkey_manager.hpp"
#include "flow/scene_manager.hpp"
#include "sound/sound_manager.hpp"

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
    if (SoundManager* sound = SoundManager::instance()) sound->Play(EFFECT_ID::BUTTON_CLICK);
    if (SceneManager* flow = SceneManager::instance()) flow->UnloadScene(SceneName::MakeComplete);
}

}  // namespace bunstack
