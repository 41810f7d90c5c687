#pragma once

#include "core/singleton.hpp"
#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace bunstack {

class UI_Menu;

// The lobby: coins, the Play, Menu, burger editor and Character buttons with
// their "new" badges, and the falling-burger backdrop behind it while shown.
class Scene_Main : public engine::Component, public Singleton<Scene_Main>, public Wired {
public:
    // Scene content. The panels are lobby children the buttons switch on; the
    // saved burger list is hosted from above and may be missing, and then its
    // menu button is hidden.
    engine::Ref<engine::Node> _uiMenu;
    engine::Ref<engine::Node> _uiSetting;
    engine::Ref<engine::Node> _uiListOfMyBurger;
    engine::Ref<engine::Node> _uiFoodBook;
    engine::Ref<engine::Node> _disableMakeMyBurgerIcon;
    engine::Ref<engine::Node> _enableMakeMyBurgerIcon;
    engine::Ref<engine::Button> _buttonMakeMyBurger;
    engine::Ref<engine::Node> _newMakeMyBurger;
    engine::Ref<engine::Node> _newCharacter;
    engine::Ref<engine::Node> _newMenu;
    engine::Ref<engine::Label> _coin;
    // The backdrop scene hangs its falling burgers under this layer.
    engine::Ref<engine::Node> _backOf_BurgerDrops;

    // Every character is owned: the summon has nothing left to give.
    static bool isFullSummon();
    // The editor opens at this best score.
    static bool IsMakeMyBurgerUnlocked();
    // Opens the text-only popup with the editor's unlock message.
    static void OpenUnlockGuide();

    // The menu panel's controller, also while the panel is closed.
    UI_Menu& Menu() const;

    void CheckWiring() const override;

    // Coins, badges and the editor button's look, from the profile.
    void RefreshView();

    void OnClick_Play();
    void OnClick_Menu();
    void OnClick_MakeMyBurger();
    void OnClick_Character();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace bunstack
