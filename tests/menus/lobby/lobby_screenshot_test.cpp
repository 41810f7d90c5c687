// Pictures of the lobby and its menu in every language, drawn by the real
// SDL renderer off screen, so a look at them catches what the null backend
// cannot: overlapping art, clipped captions, missing glyphs.
// BUNSTACK_SHOTS names the folder to keep them in; else the test's own.

#include "data/hard_data.hpp"
#include "data/user_data.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_menu.hpp"
#include "support/screenshot_test.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bunstack::lobby_test {
namespace {

using LobbyScreenshots = test::ScreenshotTest;

TEST_P(LobbyScreenshots, TheLobbyAndItsMenuAreDrawn) {
    BootToLobby();
    Scene_Main* lobby = Scene_Main::instance();
    ASSERT_NE(lobby, nullptr);
    Shoot("lobby");

    // A seasoned profile: the editor unlocked, a summon affordable, a best
    // burger not yet replayed, so every badge is up.
    UserData& user = *UserData::instance();
    user.SetBestScore(HardData::unlockMyBurgerScore);
    user.SetCoin(HardData::gotchaCoin() * 3);
    user.Register_BestBurger(HardData::unlockMyBurgerScore, {{FOOD_TYPE::Bottom, 0}, {FOOD_TYPE::Top, 0}});
    lobby->RefreshView();
    Frames(2);
    Shoot("lobby_badges");

    lobby->OnClick_Menu();
    Frames(2);
    Shoot("lobby_menu");

    lobby->Menu().OnClick_Close();
    engine::Node* guide = runtime->GetWorld().FindNode("Lobby/Screen/UnlockGuide");
    ASSERT_NE(guide, nullptr);
    guide->SetActive(true);
    Frames(2);
    Shoot("lobby_unlock_guide");
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyScreenshots, ::testing::ValuesIn(test::kEveryLanguage),
                         test::LanguageName);

}  // namespace
}  // namespace bunstack::lobby_test
