// Pictures of the saved burger list in every language, drawn by the real SDL
// renderer off screen: rows with awkward titles, a delete gauge half full,
// the empty list and a full one scrolled to its end.

#include "custom/my_burger_button.hpp"
#include "custom/my_burger_list_scroll.hpp"
#include "custom/ui_list_of_my_burger.hpp"
#include "data/hard_data.hpp"
#include "data/user_data.hpp"
#include "engine/localization_language.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "list_fixture.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_menu.hpp"
#include "support/screenshot_test.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bunstack::list_test {
namespace {

namespace fs = std::filesystem;

using ListScreenshots = test::ScreenshotTest;

// The order of the pictures matters, because one user's data grows along the way: the empty list
// comes first, then six burgers, then a full list. The list is switched off while burgers are
// added and on again before it is drawn.
TEST_P(ListScreenshots, TheSavedBurgerListIsDrawn) {
    BootToLobby();
    Scene_Main* lobby = Scene_Main::instance();
    ASSERT_NE(lobby, nullptr);
    UserData& user = *UserData::instance();
    user.SetBestScore(HardData::unlockMyBurgerScore);

    lobby->OnClick_Menu();
    lobby->Menu().OnClick_MyBurger();
    Frames(2);
    const fs::path empty = Shoot("my_burger_list_empty");
    lobby->_uiListOfMyBurger->SetActive(false);

    // The titles are chosen to be awkward: braces like a format placeholder, brackets like those
    // around the layer count, a prefix like a colour code, Korean and Japanese glyphs in each
    // language, and a long name.
    const std::vector<std::pair<std::string, int>> saved = {
        {"Tower", 12},      {"불고기 버거", 5},      {"{0} [ {1} ]", 3},
        {"[FF0000]red", 4}, {"てりやきバーガー", 7}, {"The Very Long Name Of A Tall Burger", 9},
    };
    for (const auto& [title, layers] : saved) user.Register_MyBurger(Layers(layers), title);
    // Two of the six are marked as replayed, so both kinds of row are in the picture.
    user.Set_Replayed_MyBurger(0);
    user.Set_Replayed_MyBurger(3);
    lobby->_uiListOfMyBurger->SetActive(true);
    Frames(2);
    const fs::path rows = Shoot("my_burger_list");

    UI_ListOfMyBurger& list = *lobby->_uiListOfMyBurger->GetComponent<UI_ListOfMyBurger>();
    // The gauge is set directly, as no finger is pressing, and drawn after a single frame.
    list._myBurger[1]->SetFillAmount(0.5f);
    Frames(1);
    const fs::path gauge = Shoot("my_burger_list_delete");

    lobby->_uiListOfMyBurger->SetActive(false);
    // Counting goes on from the burgers already saved up to the maximum. The first one added has i
    // = 6, so it gets 3 + 6 = 9 layers and the title Burger No.7.
    for (int i = static_cast<int>(saved.size()); i < UserData::MYBURGER_MAX; ++i)
        user.Register_MyBurger(Layers(3 + i % 9), "Burger No." + std::to_string(i + 1));
    lobby->_uiListOfMyBurger->SetActive(true);
    // The end of the list is asked for after the rows are shown again, since it depends on how
    // many there are.
    list._scroll->ScrollTo(list._scroll->MaxOffset());
    Frames(2);
    const fs::path full = Shoot("my_burger_list_full");

    for (const fs::path& png : {empty, rows, gauge, full}) {
        ASSERT_TRUE(fs::exists(png)) << png;
        // The size only shows that something was written; the look is left to the eye.
        EXPECT_GT(fs::file_size(png), 1000U) << png;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ListScreenshots, ::testing::ValuesIn(test::kEveryLanguage),
                         test::LanguageName);

}  // namespace
}  // namespace bunstack::list_test
