/*
 * Asks before quitting and ties the question to the back key. The node's active state is the
 * dialog's state: Exit and OnClick_Cancel only switch it, and OnEnable and OnDisable add and
 * remove the cancel callback to match.
 */
#include "menus/ui_exit.hpp"

#include "engine/node.hpp"
#include "engine/platform.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "flow/backkey_manager.hpp"
#include "sound/play_effect.hpp"

namespace bunstack {

// Registered at once: hidden, it is out of reach of instance()'s search.
void UI_Exit::Awake() {
    RegisterOrDestroy(*this);
}

void UI_Exit::Start() {
    // OnEnable has already registered the cancel callback by now. Switching the node off below
    // removes it again and leaves Exit registered.
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RegisterBackkeyCallback(Callback::Of<&UI_Exit::Exit>(this));
    GetNode().SetActive(false);
}

void UI_Exit::OnEnable() {
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RegisterBackkeyCallback(Callback::Of<&UI_Exit::OnClick_Cancel>(this));
}

void UI_Exit::OnDisable() {
    // Matched by value: the same method and object as in OnEnable.
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RemoveBackkeyCallback(Callback::Of<&UI_Exit::OnClick_Cancel>(this));
}

bool UI_Exit::IsShown() const {
    return GetNode().ActiveSelf();
}

void UI_Exit::Exit() {
    GetNode().SetActive(true);
}

void UI_Exit::OnClick_Exit() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    if (engine::Platform* platform = GetWorld().GetServices().platform) platform->Quit();
}

void UI_Exit::OnClick_Cancel() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    GetNode().SetActive(false);
}

}  // namespace bunstack
