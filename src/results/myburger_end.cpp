#include "results/myburger_end.hpp"

#include "engine/node.hpp"
#include "flow/backkey_manager.hpp"
#include "flow/scene_manager.hpp"
#include "sound/sound_manager.hpp"

namespace bunstack {

namespace {

void PlayClick() {
    if (SoundManager* sound = SoundManager::instance()) sound->Play(EFFECT_ID::BUTTON_CLICK);
}

}  // namespace

void Myburger_End::OnEnable() {
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RegisterBackkeyCallback(Callback::Of<&Myburger_End::OnClick_Home>(this));
}

void Myburger_End::OnDisable() {
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RemoveBackkeyCallback(Callback::Of<&Myburger_End::OnClick_Home>(this));
}

void Myburger_End::OnClick_Home() {
    PlayClick();
    if (SceneManager* flow = SceneManager::instance()) flow->LoadMenu(SceneName::Main);
}

void Myburger_End::OnClick_Register() {
    PlayClick();
    if (engine::Node* panel = _uiRegister.Get()) panel->SetActive(true);
}

}  // namespace bunstack
