// Pictures of the burger editor in every language, drawn by the real SDL
// renderer off screen, to look at for clipped captions, overlapping art and
// missing glyphs: empty, with a tall burger scrolled, at the layer limit,
// and with the picker open.

#include "custom/make_burger_stack.hpp"
#include "custom/scene_make_my_burger.hpp"
#include "custom/ui_pick_tile.hpp"
#include "data/hard_data.hpp"
#include "data/user_data.hpp"
#include "engine/localization_language.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/world.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "support/screenshot_test.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace bunstack {
namespace {

using EditorScreenshots = test::ScreenshotTest;

TEST_P(EditorScreenshots, TheEditorEmptyTallAtTheLimitAndWithThePicker) {
    BootToLobby();
    ASSERT_NE(SceneManager::instance(), nullptr);

    // A player at the unlock score who has met a good part of the menu.
    UserData& user = *UserData::instance();
    user.SetBestScore(HardData::unlockMyBurgerScore);
    for (FOOD_TYPE type : ALL_FOOD_TYPES)
        for (int index = 0; index < 7; ++index) user.Unlock_FoodBook(type, index);
    GM::instance()->mode = PlayMode::MakeMyBurger;
    SceneManager::instance()->LoadMenu(SceneName::MakeMyBurger);
    Frames(20);
    Scene_MakeMyBurger* editor = Scene_MakeMyBurger::instance();
    ASSERT_NE(editor, nullptr);
    Shoot("editor");

    MakeBurgerStack& stack = *editor->_makeBurgerStack;
    constexpr std::array<FOOD_TYPE, 4> kFillings{FOOD_TYPE::Meat, FOOD_TYPE::Cheese, FOOD_TYPE::Vegetable,
                                                 FOOD_TYPE::Sauce};
    stack.StackUp(FOOD_TYPE::Bottom, 2);
    for (int k = 0; k < 16; ++k) stack.StackUp(kFillings[static_cast<std::size_t>(k % 4)], k % 7);
    stack.StackUp(FOOD_TYPE::Top, 2);
    Frames(40);  // past the scroll and the flash
    Shoot("editor_tall");

    stack.StackUp(FOOD_TYPE::Meat, 5);
    stack.StackUp(FOOD_TYPE::Cheese, 1);
    Frames(40);
    Shoot("editor_max");

    stack.Undo();
    stack.Undo();
    editor->OnClick_MenuTap(*runtime->GetWorld().FindNode("MakeMyBurger/Screen/Tabs/2"));
    Frames(20);  // past the tabs' colour fades
    editor->OnClick_Tile(editor->_tile[4]->GetNode());
    Frames(2);
    ASSERT_TRUE(editor->_uiPickTile->GetNode().ActiveSelf());
    Shoot("editor_picker");
}

INSTANTIATE_TEST_SUITE_P(Languages, EditorScreenshots, ::testing::ValuesIn(test::kEveryLanguage),
                         test::LanguageName);

}  // namespace
}  // namespace bunstack
