// Pictures of the food book and an ingredient's information panel in every
// language, drawn by the real SDL renderer off screen, to look at for
// clipped captions, overlapping art and missing glyphs.

#include "data/user_data.hpp"
#include "engine/localization_language.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "menus/info_tile.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_food_book.hpp"
#include "menus/ui_menu.hpp"
#include "support/screenshot_test.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bunstack {
namespace {

using FoodBookScreenshots = test::ScreenshotTest;

TEST_P(FoodBookScreenshots, TheBookAndAnIngredientsInformationAreDrawn) {
    BootToLobby();
    Scene_Main* lobby = Scene_Main::instance();
    ASSERT_NE(lobby, nullptr);

    // A few patties met, one of them opened already.
    UserData& user = *UserData::instance();
    for (int index : {0, 1, 2, 5, 9}) user.Unlock_FoodBook(FOOD_TYPE::Meat, index);
    user.Clicked_FoodBook(FOOD_TYPE::Meat, 1);

    lobby->OnClick_Menu();
    Frames(1);
    lobby->Menu().OnClick_FoodBook();
    Frames(2);
    engine::Node* book = runtime->GetWorld().FindNode("Lobby/Screen/FoodBook");
    ASSERT_NE(book, nullptr);
    UI_FoodBook& controller = *book->GetComponent<UI_FoodBook>();
    controller.OnClick_MenuTap(*book->Find("Tabs/2"));
    Frames(20);  // past the tabs' colour fades
    Shoot("food_book");

    controller.OnClick_Tile(*controller._tile[2]);
    Frames(2);
    Shoot("tile_info");
}

INSTANTIATE_TEST_SUITE_P(Languages, FoodBookScreenshots, ::testing::ValuesIn(test::kEveryLanguage),
                         test::LanguageName);

}  // namespace
}  // namespace bunstack
