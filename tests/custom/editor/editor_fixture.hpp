/*
 * Fixture for tests of the burger editor: it boots the game, prepares a player who may use the
 * editor and opens its scene. Tests act by tapping node paths, as a player would, and read the
 * outcome straight from the scene's own fields. The accessors dereference the live scene object,
 * so they may be used only while the editor is open. The paths must match the node names in the
 * scene.
 */
#pragma once

#include "custom/make_burger_stack.hpp"
#include "custom/scene_make_my_burger.hpp"
#include "custom/ui_pick_tile.hpp"
#include "data/hard_data.hpp"
#include "data/user_data.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "flow/flow_fixture.hpp"
#include "flow/gm.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bunstack::editor_test {

inline constexpr const char* kScreen = "MakeMyBurger/Screen";
// Ends in a slash because Pick appends the number of the tab.
inline constexpr const char* kTabs = "MakeMyBurger/Screen/Tabs/";
inline constexpr const char* kLeft = "MakeMyBurger/Screen/Paging/Arrow_Left";
inline constexpr const char* kRight = "MakeMyBurger/Screen/Paging/Arrow_Right";
inline constexpr const char* kPicker = "MakeMyBurger/Screen/PickTile";
inline constexpr const char* kSelect = "MakeMyBurger/Screen/PickTile/SelectButton";
inline constexpr const char* kUndo = "MakeMyBurger/Screen/UndoButton";
inline constexpr const char* kMake = "MakeMyBurger/Screen/MakeButton";
inline constexpr const char* kHome = "MakeMyBurger/Screen/HomeButton";
inline constexpr const char* kTouch = "MakeMyBurger/Screen/Burger/Touch";
inline constexpr const char* kNotice = "MakeMyBurger/Screen/MaxInfomation";

// Rows the view scrolls at a time, in canvas units.
inline constexpr float kScrollStep =
    MakeBurgerStack::COLUMN.ONE_PIXEL_SIZE * MakeBurgerStack::COLUMN.MOVE_PIXEL_VIEW;

// A booted game whose player has reached the editor's unlock score and met
// the first ingredients of every category, with the editor open.
class EditorTest : public flow_test::FlowTest {
protected:
    // Indices 0 to 5 of each type are unlocked; tests that pick a higher one must unlock it first.
    static constexpr int kMet = 6;

    void SetUp() override {
        BootPastLoading();
        // Score and ingredients are set before the editor opens, so it starts with them in place.
        User().SetBestScore(HardData::unlockMyBurgerScore);
        for (FOOD_TYPE type : ALL_FOOD_TYPES)
            for (int index = 0; index < kMet; ++index) User().Unlock_FoodBook(type, index);
        OpenEditor();
    }

    void OpenEditor() {
        // The mode is set before the scene loads, so it is already in force when the scene starts.
        Gm().mode = PlayMode::MakeMyBurger;
        Flow().LoadMenu(SceneName::MakeMyBurger);
        H().StepFrames(3);
        // In SetUp a fatal failure here also skips the test body, which would otherwise
        // dereference a null scene.
        ASSERT_NE(Scene_MakeMyBurger::instance(), nullptr);
    }

    // Looks the scene up on each call, so a reopened editor is picked up without stale references.
    Scene_MakeMyBurger& Editor() { return *Scene_MakeMyBurger::instance(); }
    MakeBurgerStack& Stack() { return *Editor()._makeBurgerStack; }
    UI_PickTile& Picker() { return *Editor()._uiPickTile; }
    // k counts the tile slots on screen from 0, not the ingredient's index.
    engine::Node& Tile(int k) { return Editor()._tile[static_cast<std::size_t>(k)]->GetNode(); }
    std::string TilePath(int k) { return Tile(k).FullPath(); }
    std::string PageText() { return Editor()._page->Text(); }
    std::string CountText() { return Stack()._stackCount->Text(); }
    float ViewY() { return Stack()._burger->position.y; }

    // Puts a layer on through the screen: its tab, its page, its tile, Add.
    void Pick(FOOD_TYPE tab, int index) {
        H().Tap(std::string(kTabs) + std::to_string(ToInt(tab)));
        const int tiles = static_cast<int>(Editor()._tile.size());
        // Counts from the first page, which the tab must therefore show when tapped. With 4 slots,
        // index 9 needs two taps to the right and then slot 1.
        for (int page = 0; page < index / tiles; ++page) H().Tap(kRight);
        H().Tap(TilePath(index % tiles));
        // The select button belongs to the picker, so tapping it makes sense only once the picker
        // is open.
        ASSERT_TRUE(H().Node(kPicker).ActiveSelf());
        H().Tap(kSelect);
    }

    // Only the entries below nowStackIndex() are layers in use. The result is a copy, so it can be
    // compared with the state after later taps.
    std::vector<BurgerInfo> Layers() {
        const auto& all = Stack().burger();
        return {all.begin(), all.begin() + Stack().nowStackIndex()};
    }
};

}  // namespace bunstack::editor_test
