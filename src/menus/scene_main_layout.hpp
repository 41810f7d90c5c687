#pragma once

#include "menus/ui_menu.hpp"

#include <functional>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace bunstack {

// The lobby scene (SceneName::Main): the logo, the coins, Play and the row
// of Menu, My Burger and Characters, the editor's unlock guide, and the
// panels the menu opens, wired to their controllers.
class Scene_MainLayout {
public:
    // What the lobby hosts from screens that build on the menus: the saved
    // burger list panel (laid out under the lobby's screen and returned
    // switched off) and the showcase replay of the menu's best burger.
    struct Hosted {
        std::function<engine::Node&(engine::Node& screen)> buildMyBurgerList;
        UI_Menu::ShowcasePlay showcasePlay;
    };

    static constexpr int SCREEN_DEPTH = 0;
    static constexpr int BACKDROP_DEPTH = -100;
    static constexpr int GUIDE_DEPTH = 600;

    // A panel left empty is not there: the menu hides its button.
    static void Build(engine::Scene& scene, const Hosted& hosted);
};

}  // namespace bunstack
