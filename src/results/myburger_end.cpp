/*
 * Connects the finished-burger panel's two choices to the scene flow and the naming panel.
 * Enabling hands OnClick_Home to the back key and disabling takes the same callback away, so key
 * and button share one path. Where there is no BackkeyManager both steps are skipped.
 */
#include "results/myburger_end.hpp"

#include "engine/node.hpp"
#include "flow/backkey_manager.hpp"
#include "flow/scene_manager.hpp"
#include "sound/play_effect.hpp"

namespace bunstack {

void Myburger_End::Awake() {
    RequireWiring(*this);
}

void Myburger_End::CheckWiring() const {
    WiringCheck(*this).Need(BUNSTACK_WIRED(_uiRegister)).Done();
}

void Myburger_End::OnEnable() {
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RegisterBackkeyCallback(Callback::Of<&Myburger_End::OnClick_Home>(this));
}

void Myburger_End::OnDisable() {
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RemoveBackkeyCallback(Callback::Of<&Myburger_End::OnClick_Home>(this));
}

void Myburger_End::OnClick_Home() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    SceneManager::Required().LoadMenu(SceneName::Main);
}

void Myburger_End::OnClick_Register() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    // Used without a check: CheckWiring lists _uiRegister as needed.
    _uiRegister->SetActive(true);
}

}  // namespace bunstack
