/*
 * Keeps the back key tied to the panel's active state: enabling registers OnClick_Close and
 * disabling removes it, and OnClick_Close switches the node off, so a tap and the back key leave
 * by the same path.
 */
#include "menus/ui_make_my_burger_unlock_guide.hpp"

#include "engine/node.hpp"
#include "flow/backkey_manager.hpp"
#include "sound/play_effect.hpp"

namespace bunstack {

void UI_MakeMyBurgerUnlockGuide::OnEnable() {
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RegisterBackkeyCallback(Callback::Of<&UI_MakeMyBurgerUnlockGuide::OnClick_Close>(this));
}

void UI_MakeMyBurgerUnlockGuide::OnDisable() {
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RemoveBackkeyCallback(Callback::Of<&UI_MakeMyBurgerUnlockGuide::OnClick_Close>(this));
}

void UI_MakeMyBurgerUnlockGuide::OnClick_Close() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    GetNode().SetActive(false);
}

}  // namespace bunstack
