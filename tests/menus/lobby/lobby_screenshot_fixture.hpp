#pragma once

#include "menus/scene_main.hpp"
#include "menus/ui_menu.hpp"
#include "support/screenshot_test.hpp"

#include <gtest/gtest.h>

namespace bunstack::lobby_test {

// Pictures of the lobby and of the panels its menu opens.
class LobbyScreenshotTest : public test::ScreenshotTest {
protected:
    // Boots past the loading screen into the lobby.
    void OpenLobby() {
        BootToLobby();
        lobby = Scene_Main::instance();
        ASSERT_NE(lobby, nullptr);
    }

    // Opens a panel with a button of the lobby's menu, a frame after the menu.
    void OpenFromMenu(void (UI_Menu::*button)()) {
        lobby->OnClick_Menu();
        Frames(1);
        (lobby->Menu().*button)();
        Frames(2);
    }

    Scene_Main* lobby = nullptr;
};

}  // namespace bunstack::lobby_test
