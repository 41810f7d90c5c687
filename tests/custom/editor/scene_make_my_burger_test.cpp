// The editor screen: tabs and tile pages, the picker, Make, Home and the
// back key, and coming back after a custom burger that was not finished.

#include "custom/scene_make_my_burger.hpp"

#include "editor_fixture.hpp"
#include "engine/localization.hpp"
#include "engine/services.hpp"
#include "engine/ui/sprite.hpp"
#include "flow/backkey_manager.hpp"
#include "play/scene_play.hpp"

#include <string>
#include <vector>

namespace bunstack::editor_test {
namespace {

using FT = FOOD_TYPE;

// `count` is the number of ingredients given to the open tab, and `activeOnLast` is how many of
// the eight tiles remain switched on once the last page is reached.
struct PagingCase {
    int count;
    std::vector<std::string> pages;  // counter after each right arrow, from page 1
    int activeOnLast;
};

class TilePages : public EditorTest, public ::testing::WithParamInterface<PagingCase> {
protected:
    // Counts the tiles that are switched on. A locked ingredient still has its tile, so this is
    // the number of ingredients on the page whether or not the player has met them.
    int Active() {
        int active = 0;
        for (std::size_t k = 0; k < Editor()._tile.size(); ++k)
            active += Tile(static_cast<int>(k)).ActiveSelf();
        return active;
    }
};

TEST_P(TilePages, IngredientsPageEightTilesAtATimeAndTheEndsHold) {
    ASSERT_EQ(Editor()._tile.size(), 8U);
    // The length is written straight into the game state, so the editor has to be told to rebuild
    // its page from it. Bottom is used because that tab is open when the editor starts.
    Gm().foodIndexLength[static_cast<std::size_t>(ToInt(FT::Bottom))] = GetParam().count;
    Editor().Refresh_TileView();
    const std::vector<std::string>& pages = GetParam().pages;
    EXPECT_EQ(PageText(), pages.front());

    const int clicks = Clicks();
    H().Tap(kLeft);  // already on the first page
    EXPECT_EQ(PageText(), pages.front());
    EXPECT_EQ(Editor().nowStartIndex(), 0);
    for (std::size_t p = 1; p < pages.size(); ++p) {
        H().Tap(kRight);
        EXPECT_EQ(PageText(), pages[p]);
    }
    H().Tap(kRight);  // already on the last page
    EXPECT_EQ(PageText(), pages.back());
    // The left arrow clicks once, the way to the last page takes one click less than there are
    // pages, and the right arrow at the end adds one. With three pages that is 1 + 2 + 1 = 4.
    EXPECT_EQ(Clicks(), clicks + static_cast<int>(pages.size()) + 1);  // every arrow clicks

    EXPECT_EQ(Active(), GetParam().activeOnLast);
    const int start = Editor().nowStartIndex();
    // Tiles are named by ingredient index, and the hidden ones are named too. With 17 ingredients
    // the last page starts at 16, so tile 7 is called 23 although only tile 0 is shown.
    EXPECT_EQ(Tile(0).Name(), std::to_string(start));
    EXPECT_EQ(Tile(7).Name(), std::to_string(start + 7));
}

// 17 leaves a single tile on a third page, while 16 fills two pages exactly and must not open an
// empty third. A tab with no ingredients still reads 1/1.
INSTANTIATE_TEST_SUITE_P(Counts, TilePages,
                         ::testing::Values(PagingCase{17, {"1/3", "2/3", "3/3"}, 1},
                                           PagingCase{16, {"1/2", "2/2"}, 8}, PagingCase{0, {"1/1"}, 0},
                                           PagingCase{5, {"1/1"}, 5}),
                         [](const auto& info) { return "Of" + std::to_string(info.param.count); });

TEST_F(EditorTest, TilesShowTheMetIngredientsOfTheSelectedTab) {
    EXPECT_EQ(Editor().selectedType(), FT::Bottom);
    EXPECT_EQ(Editor().selectedMenu, Editor()._typeMenu.front());
    const engine::Color locked = Gm()._disableColor;
    for (int k = 0; k < 8; ++k) {
        engine::Node& icon = *Tile(k).Children().front();
        // Indices below kMet are the ones the player has met. The others keep their tile, in the
        // disabled colour and without an icon.
        const bool met = k < kMet;
        EXPECT_EQ(icon.ActiveSelf(), met) << k;
        const engine::Color normal =
            Editor()._tile[static_cast<std::size_t>(k)]->GetColor(engine::Button::State::Normal);
        EXPECT_FLOAT_EQ(normal.r, met ? 1.0f : locked.r) << k;
        if (met) {
            // The bun tiles have Bread in their sprite names, unlike the layer pictures, which are
            // named Bottom or Top.
            EXPECT_EQ(icon.GetComponent<engine::Sprite>()->SpriteName(),
                      "Hamburger_Bread_" + std::to_string(k) + "_Tile");
        }
    }

    // Tabs are named by the number of their food type, so the path is built from the enum value.
    H().Tap(std::string(kTabs) + std::to_string(ToInt(FT::Sauce)));
    EXPECT_EQ(Editor().selectedType(), FT::Sauce);
    EXPECT_EQ(Tile(2).Children().front()->GetComponent<engine::Sprite>()->SpriteName(),
              "Hamburger_Sauce_2_Tile");
    // Colour marks the selection: the tab that was left takes the disabled colour and the chosen
    // one is back at full brightness.
    const engine::Color off = Editor()._typeMenu.front()->GetColor(engine::Button::State::Normal);
    EXPECT_FLOAT_EQ(off.r, locked.r);
    EXPECT_FLOAT_EQ(Editor().selectedMenu->GetColor(engine::Button::State::Normal).r, 1.0f);
}

TEST_F(EditorTest, AnotherTabStartsAtPageOneAndTheSelectedTabDoesNothing) {
    const std::string meat = std::string(kTabs) + std::to_string(ToInt(FT::Meat));
    H().Tap(meat);
    // Leaving page one first makes it visible whether a tab tap goes back to the start: the same
    // tab must keep 2/2 and another must show page 1.
    H().Tap(kRight);
    EXPECT_EQ(PageText(), "2/2");

    const int clicks = Clicks();
    H().Tap(meat);  // the tab already shown: not even a click
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_EQ(PageText(), "2/2");

    H().Tap(std::string(kTabs) + std::to_string(ToInt(FT::Vegetable)));
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(Editor().nowStartIndex(), 0);
    EXPECT_EQ(PageText(), "1/2");
}

TEST_F(EditorTest, ALockedTileOnlyClicks) {
    const int clicks = Clicks();
    // Indices start at 0, so kMet is the first ingredient the player has not met.
    H().Tap(TilePath(kMet));
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_FALSE(H().Node(kPicker).ActiveSelf());
    EXPECT_EQ(Stack().nowStackIndex(), 0);
}

TEST_F(EditorTest, ThePickerOffersTheIngredientAndAddsItOnSelect) {
    H().Tap(std::string(kTabs) + std::to_string(ToInt(FT::Meat)));
    H().Tap(TilePath(3));
    ASSERT_TRUE(H().Node(kPicker).ActiveSelf());
    EXPECT_EQ(Picker().type(), FT::Meat);
    EXPECT_EQ(Picker().index(), 3);
    EXPECT_EQ(Picker()._icon->SpriteName(), "Hamburger_Meat_3_Tile");
    const std::string description = H().World().GetServices().GetLocalization().Get("Hamburger_Meat_3");
    // Comparing with the key rules out a lookup that merely hands the key back, which would let
    // the next check pass without a real description.
    EXPECT_NE(description, "Hamburger_Meat_3");  // the table has it
    EXPECT_EQ(Picker()._description->Text(), description);

    H().Tap(kSelect);
    EXPECT_FALSE(H().Node(kPicker).ActiveSelf());
    // Selecting closes the picker and adds exactly one layer, so the counter goes from 20 to 19.
    EXPECT_EQ(Layers(), (std::vector<BurgerInfo>{{FT::Meat, 3}}));
    EXPECT_EQ(CountText(), "19");
}

TEST_F(EditorTest, TheBackKeyClosesThePickerFirstThenGoesHome) {
    // The picker adds a handler of its own while it is open. The count must return to this value
    // when it closes, or the next back key would not reach the editor.
    const std::size_t handlers = Backkey().Count();
    H().Tap(TilePath(0));
    ASSERT_TRUE(H().Node(kPicker).ActiveSelf());
    EXPECT_EQ(Backkey().Count(), handlers + 1);

    const int clicks = Clicks();
    H().BackKey();
    EXPECT_FALSE(H().Node(kPicker).ActiveSelf());
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(Backkey().Count(), handlers);
    EXPECT_EQ(Flow().NowMenu(), SceneName::MakeMyBurger);
    // Closing by the back key is a cancel: the offered ingredient is not stacked.
    EXPECT_EQ(Stack().nowStackIndex(), 0);

    H().BackKey();
    EXPECT_EQ(Flow().NowMenu(), SceneName::Main);
    // The menu name changes at once, but the editor scene is only gone after some frames.
    H().StepFrames(3);
    EXPECT_FALSE(IsLoaded(CatalogNameOf(SceneName::MakeMyBurger)));
}

TEST_F(EditorTest, TheLobbyOpensTheEditorOnceTheBestScoreUnlocksIt) {
    Flow().LoadMenu(SceneName::Main);
    H().StepFrames(3);
    // The editor has to be gone first, so that the instance found after the tap is a newly opened
    // one.
    ASSERT_EQ(Scene_MakeMyBurger::instance(), nullptr);
    H().Tap("Lobby/Screen/MyBurgerButton");
    H().StepFrames(3);
    EXPECT_TRUE(IsLoaded(CatalogNameOf(SceneName::MakeMyBurger)));
    ASSERT_NE(Scene_MakeMyBurger::instance(), nullptr);
    EXPECT_EQ(Gm().mode, PlayMode::MakeMyBurger);
    EXPECT_EQ(Stack().nowStackIndex(), 0);
    EXPECT_EQ(CountText(), "20");
}

TEST_F(EditorTest, HomeOpensTheLobbyAndTheLobbyWillShowAnAdvert) {
    EXPECT_TRUE(Gm().isMainAdsPopup);  // set when the editor started
    H().Tap(kHome);
    EXPECT_EQ(Flow().NowMenu(), SceneName::Main);
}

TEST_F(EditorTest, MakeWithNoLayersIsIgnored) {
    const int clicks = Clicks();
    H().Tap(kMake);
    // An ignored tap makes no click sound either, unlike a tap on a locked tile.
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_EQ(Flow().NowMenu(), SceneName::MakeMyBurger);

    // A burger undone down to nothing counts as empty too, although its first slot has been used.
    Stack().StackUp(FT::Meat, 0);
    Stack().Undo();
    H().Tap(kMake);
    EXPECT_EQ(Flow().NowMenu(), SceneName::MakeMyBurger);
}

TEST_F(EditorTest, MakeHandsTheLayersToThePlaySceneInMakeMyBurgerMode) {
    Pick(FT::Bottom, 1);
    Pick(FT::Meat, 4);
    Pick(FT::Cheese, 2);
    Pick(FT::Bottom, 1);
    // The second Bottom picked is the second bun, so it is expected as a Top with the same index
    // 1.
    const std::vector<BurgerInfo> made{{FT::Bottom, 1}, {FT::Meat, 4}, {FT::Cheese, 2}, {FT::Top, 1}};
    ASSERT_EQ(Layers(), made);

    const int clicks = Clicks();
    H().Tap(kMake);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(Gm().burgerLength, 4);
    // Only the first burgerLength entries of the array belong to this burger, so the comparison
    // stops there.
    EXPECT_EQ(std::vector<BurgerInfo>(Gm().burger.begin(), Gm().burger.begin() + 4), made);
    EXPECT_EQ(Flow().NowMenu(), SceneName::Play);
    EXPECT_EQ(Gm().mode, PlayMode::MakeMyBurger);

    // The switch was asked for by the tap, but the play scene exists only after some frames.
    H().StepFrames(3);
    ASSERT_NE(Scene_Play::instance(), nullptr);
    const auto order = Scene_Play::instance()->burger();
    EXPECT_EQ(std::vector<BurgerInfo>(order.begin(), order.end()), made);
    EXPECT_FALSE(IsLoaded(CatalogNameOf(SceneName::MakeMyBurger)));
}

TEST_F(EditorTest, AFailedCustomBurgerReopensTheEditorWithTheSameLayers) {
    // Tall enough to have scrolled: 3 + 14 x 3 + 3 rows.
    Stack().StackUp(FT::Bottom, 3);
    for (int k = 0; k < 14; ++k) Stack().StackUp(FT::Meat, k % kMet);
    Stack().StackUp(FT::Top, 3);
    const std::vector<BurgerInfo> made = Layers();
    ASSERT_EQ(made.size(), 16U);
    ASSERT_EQ(made.back(), (BurgerInfo{FT::Top, 3}));
    H().Tap(kMake);
    H().StepFrames(3);
    ASSERT_NE(Scene_Play::instance(), nullptr);

    // Nobody taps: the bar runs out, the continue offer runs out, and the
    // play scene sends the player back.
    for (int step = 0; step < 120 && Flow().NowMenu() != SceneName::MakeMyBurger; ++step)
        H().StepSeconds(0.5f);
    ASSERT_EQ(Flow().NowMenu(), SceneName::MakeMyBurger);
    H().StepFrames(3);
    ASSERT_NE(Scene_MakeMyBurger::instance(), nullptr);

    EXPECT_FALSE(Gm().isFailedMakeMyBurger);
    EXPECT_EQ(Layers(), made);
    // 16 of the 20 layers are used again, so the counter was rebuilt along with the burger.
    EXPECT_EQ(CountText(), "4");
    EXPECT_TRUE(Stack()._stack[15]->GetNode().ActiveSelf());
    // Slots beyond the rebuilt layers must stay dark, or the burger would look taller than it is.
    for (std::size_t k = 16; k < Stack()._stack.size(); ++k)
        EXPECT_FALSE(Stack()._stack[k]->GetNode().ActiveSelf()) << "layer picture " << k;
    // The burger has 48 rows, past 42 but not past 58, so the rebuilt view is scrolled by exactly
    // one step.
    EXPECT_NEAR(Stack().realBurgerViewPosition().y, -kScrollStep, 0.01f);
    EXPECT_FALSE(Stack().isStackedBottom());  // two buns: the next one is a bottom bun again
}

}  // namespace
}  // namespace bunstack::editor_test
