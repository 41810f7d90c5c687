/*
 * Boots the game to the lobby with the real showcase scene and gives the tests of the saved burger
 * list their shared steps. A test usually saves burgers into the user data, opens the list through
 * the lobby's menu, then presses rows by their node path and reads the outcome from the row, the
 * user data or the loaded scenes. Rows are found by position, so after a deletion the same path
 * leads to the next burger.
 */
#pragma once

#include "custom/my_burger_button.hpp"
#include "custom/my_burger_list_scroll.hpp"
#include "custom/ui_list_of_my_burger.hpp"
#include "data/hard_data.hpp"
#include "data/user_data.hpp"
#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/ui/label.hpp"
#include "flow/flow_fixture.hpp"
#include "flow/gm.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_menu.hpp"
#include "results/scene_make_complete.hpp"
#include "startup/game_scenes.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bunstack::list_test {

inline constexpr const char* kList = "Lobby/Screen/ListOfMyBurger";
inline constexpr const char* kMenuButton = "Lobby/Screen/MenuButton";
// This button sits inside the menu panel, so the menu has to be open before it can be tapped.
inline constexpr const char* kMenuMyBurger = "Lobby/Screen/Menu/MyBurgerButton";
inline constexpr const char* kClose = "Lobby/Screen/ListOfMyBurger/CloseButton";

inline std::string RowPath(int index) {
    return std::string(kList) + "/Rows/Content/MyBurger_" + std::to_string(index);
}

// A burger of `layers` layers between its buns.
inline std::vector<BurgerInfo> Layers(int layers) {
    std::vector<BurgerInfo> burger;
    burger.push_back({FOOD_TYPE::Bottom, 0});
    // The fillings leave room for the two buns: 5 layers are a bottom bun, patties 0, 1 and 2, and
    // a top bun. With 1 or less only the bottom bun is left.
    for (int i = 0; i + 2 < layers; ++i) burger.push_back({FOOD_TYPE::Meat, i % 4});
    if (layers > 1) burger.push_back({FOOD_TYPE::Top, 0});
    return burger;
}

// The game with the lobby and the real showcase; screens it lacks are
// stand-ins.
inline void RegisterListGame(engine::SceneCatalog& catalog) {
    RegisterGameScenes(catalog);
    const std::string showcase(CatalogNameOf(SceneName::MakeComplete));
    if (!catalog.IndexOf(showcase)) catalog.Register(showcase, &Scene_MakeComplete::BuildScene);
    flow_test::AddStandInScreens(catalog);
}

// The lobby with the editor unlocked, past the loading screen.
class ListTest : public flow_test::FlowTest {
protected:
    void SetUp() override {
        harness = std::make_unique<test::Harness>(RegisterListGame, settings);
        BootPastLoading();
        ASSERT_NE(Scene_Main::instance(), nullptr);
        User().SetBestScore(HardData::unlockMyBurgerScore);
    }

    // The burgers get 3, 4, 5 and so on layers and are titled from Burger 0, so that rows can be
    // told apart. An open list needs a RefreshView to show them.
    void Save(int count) {
        for (int i = 0; i < count; ++i)
            User().Register_MyBurger(Layers(3 + i), "Burger " + std::to_string(i));
    }

    // Through the lobby's menu, as the player opens it.
    void OpenList() {
        // The menu button is left alone when the menu is already open.
        if (!Shown("Lobby/Screen/Menu")) H().Tap(kMenuButton);
        H().Tap(kMenuMyBurger);
        ASSERT_TRUE(Shown(kList));
    }

    UI_ListOfMyBurger& List() { return *H().Node(kList).GetComponent<UI_ListOfMyBurger>(); }
    MyBurger_Button& Row(int index) { return *H().Node(RowPath(index)).GetComponent<MyBurger_Button>(); }
    std::string RowLabel(int index) { return Row(index)._label->Text(); }
    std::vector<ReplayBurger>& Saved() { return User().replayMyBurger(); }
    bool ShowcaseLoaded() { return IsLoaded(CatalogNameOf(SceneName::MakeComplete)); }

    // Press a row, keep the finger down for `seconds`, lift it.
    void Hold(int index, float seconds) {
        // Shorter than the hold wait this is a tap, longer it moves the delete gauge, and long
        // enough it deletes the burger.
        H().Press(RowPath(index));
        H().StepSeconds(seconds);
        H().Release(RowPath(index));
    }
};

}  // namespace bunstack::list_test
