#pragma once

#include "menus/ui_menu.hpp"

namespace engine {
class Node;
}

namespace bunstack {

// The lobby's menu panel under parent (a node below a UI root), hidden until
// the lobby opens it: a button per panel the lobby has, closed up, in a frame
// that grows with them.
class UI_MenuLayout {
public:
    static constexpr int MENU_DEPTH = 500;

    // Which of the lobby's panels are there: the menu hides the button of one
    // that is not.
    struct Panels {
        bool myBurgerList = false;
        bool foodBook = false;
        bool setting = false;
    };

    // Returns the panel's node (its UI_Menu on it).
    static engine::Node& Build(engine::Node& parent, Panels panels,
                               const UI_Menu::ShowcasePlay& showcasePlay);
};

}  // namespace bunstack
