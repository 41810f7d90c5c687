/*
 * Tests the food book as a player uses it: taps on tabs, tiles and close buttons go through the
 * harness, and the results are read from the tiles, the saved data, the back-key stack and the
 * click count. Ingredients are unlocked in the user data, the book is opened from the menu, a tab
 * fills the grid with its category and a tile opens the information panel. Closing runs the other
 * way, from panel to book to menu. Most tests prepare the user data before opening, so that the
 * grid is filled from it.
 */
#include "menus/ui_food_book.hpp"

#include "engine/prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "menus/info_tile.hpp"
#include "menus/language_manager.hpp"
#include "menus/lobby/lobby_fixture.hpp"
#include "menus/ui_food_book_layout.hpp"
#include "menus/ui_tile_info.hpp"

#include <string>
#include <vector>

namespace bunstack::lobby_test {
namespace {

constexpr const char* kBook = "Lobby/Screen/FoodBook";
constexpr const char* kInfo = "Lobby/Screen/FoodBook/TileInfo";

// Adds paths and accessors for the book on top of the lobby fixture. Those that dereference a node
// or component need it to exist, and tile indices must stay within the book's tile array.
class FoodBookTest : public LobbyTest {
protected:
    void OpenBook() { OpenFromMenu("FoodBookButton", kBook); }
    void CloseBook() { H().Tap(std::string(kBook) + "/CloseButton"); }

    UI_FoodBook& Book() { return *H().Node(kBook).GetComponent<UI_FoodBook>(); }
    InfoTile& TileAt(int i) { return *Book()._tile[static_cast<std::size_t>(i)]; }
    std::string TilePath(int i) { return std::string(kBook) + "/Grid/Tile" + std::to_string(i); }
    // Tab nodes are named after the category's integer value, which is also how the book tells
    // which tab was tapped.
    std::string TabPath(FOOD_TYPE type) {
        return std::string(kBook) + "/Tabs/" + std::to_string(ToInt(type));
    }
    engine::Button& Tab(FOOD_TYPE type) { return *H().Node(TabPath(type)).GetComponent<engine::Button>(); }
    engine::Color TabIconColor(FOOD_TYPE type) {
        return H().Node(TabPath(type) + "/Icon").GetComponent<engine::Sprite>()->color;
    }
    // The tile's tint is the normal-state colour of its button, not the colour of its icon.
    engine::Color TileColor(int i) {
        return TileAt(i).GetNode().GetComponent<engine::Button>()->GetColor(engine::Button::State::Normal);
    }
    bool IconShown(int i) { return TileAt(i)._icon->GetNode().ActiveSelf(); }
    bool BadgeShown(int i) { return TileAt(i)._new->ActiveSelf(); }
    UI_TileInfo& Info() { return *H().Node(kInfo).GetComponent<UI_TileInfo>(); }
    // Reads GM's live table, so a count overwritten by a test is seen here too.
    int Count(FOOD_TYPE type) { return Gm().foodIndexLength[static_cast<std::size_t>(ToInt(type))]; }
    // A reference into the player's own data, not a copy, so it shows changes made by later taps.
    FoodInfo& Record(FOOD_TYPE type) { return User().foodbook()[static_cast<std::size_t>(ToInt(type))]; }
    // A callback made here equals the one the book registered, because both name the same member
    // of the same object. That is what lets Contains find it.
    Callback OfBookClose() { return Callback::Of<&UI_FoodBook::OnClick_Close>(&Book()); }
    Callback OfInfoClose() { return Callback::Of<&UI_TileInfo::OnClick_Close>(&Info()); }
};

TEST_F(FoodBookTest, TheMenuOpensTheBookOnTheBunsWithOneTabPerCategory) {
    OpenBook();
    EXPECT_EQ(Book().SelectedType(), FOOD_TYPE::Bottom);
    EXPECT_TRUE(Gm().isMainAdsPopup);
    EXPECT_TRUE(Backkey().Contains(OfBookClose()));
    // One tab each for Bottom, Meat, Cheese, Vegetable and Sauce; Top has none.
    ASSERT_EQ(Book()._typeMenu.size(), 5U);
    EXPECT_EQ(Book().selectedMenu.Get(), &Tab(FOOD_TYPE::Bottom));
    for (FOOD_TYPE type : {FOOD_TYPE::Meat, FOOD_TYPE::Cheese, FOOD_TYPE::Vegetable, FOOD_TYPE::Sauce}) {
        SCOPED_TRACE(std::string(ToString(type)));
        EXPECT_EQ(Tab(type).GetColor(engine::Button::State::Normal), Gm()._disableColor);
        EXPECT_EQ(TabIconColor(type), Gm()._disableColor);
    }
    EXPECT_EQ(Tab(FOOD_TYPE::Bottom).GetColor(engine::Button::State::Normal), kWhite);
    EXPECT_FALSE(H().Exists(TabPath(FOOD_TYPE::Top)));  // top buns share the bun tab's pictures
}

TEST_F(FoodBookTest, TheGridShowsOneTileInRowsOfFourPerIngredientOfTheCategory) {
    OpenBook();
    ASSERT_GE(UI_FoodBookLayout::TILE_COUNT, 16);
    const engine::Vec3 first = TileAt(0).GetNode().position;
    for (int i = 0; i < UI_FoodBookLayout::TILE_COUNT; ++i) {
        const engine::Vec3 at = TileAt(i).GetNode().position;
        // Tiles sit 100 apart, four to a row, with y decreasing downwards. Tile 6 is in column 2
        // of row 1, so it lies 200 to the right of tile 0 and 100 below it.
        EXPECT_FLOAT_EQ(at.x, first.x + static_cast<float>(i % 4) * 100.0f) << i;
        EXPECT_FLOAT_EQ(at.y, first.y - static_cast<float>(i / 4) * 100.0f) << i;
    }

    struct Case {
        FOOD_TYPE tab;
        int ingredients;
    };
    // The book opens on Bottom, and a tap on the tab already shown is silent. With Bottom last,
    // each tap in the loop is a real change of category.
    const std::vector<Case> cases = {
        {FOOD_TYPE::Meat, 10},  // rows of 4, 4 and 2
        {FOOD_TYPE::Cheese, Count(FOOD_TYPE::Cheese)},
        {FOOD_TYPE::Bottom, Count(FOOD_TYPE::Bottom)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.tab)));
        // Must come before the tap, which fills the grid from this count. With 10 ingredients,
        // tiles 0 to 9 are active and those from 10 on are hidden.
        Gm().foodIndexLength[static_cast<std::size_t>(ToInt(c.tab))] = c.ingredients;
        H().Tap(TabPath(c.tab));
        ASSERT_EQ(Book().SelectedType(), c.tab);
        for (int i = 0; i < UI_FoodBookLayout::TILE_COUNT; ++i) {
            EXPECT_EQ(TileAt(i).GetNode().ActiveSelf(), i < c.ingredients) << i;
            EXPECT_EQ(TileAt(i).index, i);
        }
    }
}

TEST_F(FoodBookTest, MetIngredientsShowTheirPictureAndNewOnesTheirBadge) {
    // Sets up the three states a tile can have: 0 is met but not opened, 2 is met and opened, and
    // 1 and 3 stay locked.
    User().Unlock_FoodBook(FOOD_TYPE::Bottom, 0);
    User().Unlock_FoodBook(FOOD_TYPE::Bottom, 2);
    User().Clicked_FoodBook(FOOD_TYPE::Bottom, 2);
    OpenBook();

    EXPECT_TRUE(IconShown(0));
    // Bottom buns use pictures named Bread, so the category name does not appear in the sprite
    // name.
    EXPECT_EQ(TileAt(0)._icon->SpriteName(), "Hamburger_Bread_0_Tile");
    EXPECT_EQ(TileColor(0), kWhite);
    EXPECT_TRUE(BadgeShown(0));

    EXPECT_TRUE(IconShown(2));
    EXPECT_EQ(TileAt(2)._icon->SpriteName(), "Hamburger_Bread_2_Tile");
    EXPECT_FALSE(BadgeShown(2));  // already opened

    for (int locked : {1, 3}) {
        EXPECT_FALSE(IconShown(locked)) << locked;
        EXPECT_EQ(TileColor(locked), Gm()._disableColor) << locked;
        EXPECT_FALSE(BadgeShown(locked)) << locked;
    }
    // Counts the ingredients met, whether opened or not: 0 and 2 make two.
    EXPECT_EQ(Book()._found->Text(), "Found 2/" + std::to_string(Count(FOOD_TYPE::Bottom)));
    LanguageManager::instance()->SetLanguage("Korean");  // the count follows the language at once
    EXPECT_EQ(Book()._found->Text(), H().World().GetServices().GetLocalization().Format(
                                         "FoodBook_Found", 2, Count(FOOD_TYPE::Bottom)));
    // Guards the check above, which would also pass if the Korean text were the same as the
    // English one.
    EXPECT_NE(Book()._found->Text(), "Found 2/" + std::to_string(Count(FOOD_TYPE::Bottom)));
}

TEST_F(FoodBookTest, ATapOnALockedTileDoesNothingAtAll) {
    OpenBook();
    // Snapshot of the saved user data; an equal string afterwards shows that the tap stored no
    // change.
    const std::string json = H().Prefs().GetString("json");
    const int clicks = Clicks();
    H().Tap(TilePath(1));
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_FALSE(Shown(kInfo));
    EXPECT_EQ(H().Prefs().GetString("json"), json);
}

TEST_F(FoodBookTest, TheFirstTapOnANewIngredientClearsItsBadgeSavesAndOpensItsInformation) {
    User().Unlock_FoodBook(FOOD_TYPE::Meat, 3);
    OpenBook();
    H().Tap(TabPath(FOOD_TYPE::Meat));
    ASSERT_TRUE(BadgeShown(3));

    // Taken after the tab tap, so a difference can only come from the tap on the tile.
    const std::string unopened = H().Prefs().GetString("json");
    int clicks = Clicks();
    H().Tap(TilePath(3));
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_FALSE(BadgeShown(3));
    EXPECT_TRUE(Record(FOOD_TYPE::Meat).isClicked[3]);
    EXPECT_NE(H().Prefs().GetString("json"), unopened);  // saved at once
    ASSERT_TRUE(Shown(kInfo));
    EXPECT_TRUE(Backkey().Contains(OfInfoClose()));
    EXPECT_EQ(Info()._icon->SpriteName(), "Hamburger_Meat_3_Tile");
    const engine::Localization& table = H().World().GetServices().GetLocalization();
    // The description's key is the picture name without its _Tile ending.
    EXPECT_EQ(Info()._description->Text(), table.Get("Hamburger_Meat_3"));

    H().Tap(std::string(kInfo) + "/CloseButton");
    EXPECT_FALSE(Shown(kInfo));
    EXPECT_FALSE(Backkey().Contains(OfInfoClose()));
    const std::string json = H().Prefs().GetString("json");
    // Read again because the close button has played a click of its own since the last reading.
    clicks = Clicks();
    H().Tap(TilePath(3));  // a second time: only the click and the panel
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_TRUE(Shown(kInfo));
    EXPECT_EQ(H().Prefs().GetString("json"), json);
}

TEST_F(FoodBookTest, TabsSwitchTheCategoryAndTheirColoursAndTheShownTabIsSilent) {
    User().Unlock_FoodBook(FOOD_TYPE::Cheese, 1);
    OpenBook();
    int clicks = Clicks();
    // Bottom is the tab the book opens on, so this tap must not play a click.
    H().Tap(TabPath(FOOD_TYPE::Bottom));
    EXPECT_EQ(Clicks(), clicks);

    H().Tap(TabPath(FOOD_TYPE::Cheese));
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(Book().SelectedType(), FOOD_TYPE::Cheese);
    EXPECT_EQ(Book().selectedMenu.Get(), &Tab(FOOD_TYPE::Cheese));
    EXPECT_EQ(Tab(FOOD_TYPE::Cheese).GetColor(engine::Button::State::Normal), kWhite);
    EXPECT_EQ(TabIconColor(FOOD_TYPE::Cheese), kWhite);
    EXPECT_EQ(Tab(FOOD_TYPE::Bottom).GetColor(engine::Button::State::Normal), Gm()._disableColor);
    EXPECT_EQ(TabIconColor(FOOD_TYPE::Bottom), Gm()._disableColor);
    // Only cheese 1 was unlocked, so the same grid now shows a picture on tile 1 and none on tile
    // 0.
    EXPECT_TRUE(IconShown(1));
    EXPECT_EQ(TileAt(1)._icon->SpriteName(), "Hamburger_Cheese_1_Tile");
    EXPECT_FALSE(IconShown(0));
}

TEST_F(FoodBookTest, TheBookReopensOnTheCategoryItWasClosedOn) {
    OpenBook();
    H().Tap(TabPath(FOOD_TYPE::Sauce));
    CloseBook();
    EXPECT_FALSE(Shown(kBook));
    // The menu is still open beneath the closed book, so its button can be tapped directly.
    H().Tap(std::string(kMenu) + "/FoodBookButton");
    EXPECT_EQ(Book().SelectedType(), FOOD_TYPE::Sauce);
    EXPECT_EQ(Book().selectedMenu.Get(), &Tab(FOOD_TYPE::Sauce));
    EXPECT_EQ(Tab(FOOD_TYPE::Sauce).GetColor(engine::Button::State::Normal), kWhite);
}

TEST_F(FoodBookTest, ClosingTheBookRecomputesTheMenuAndLobbyBadges) {
    User().Unlock_FoodBook(FOOD_TYPE::Vegetable, 0);
    User().Unlock_FoodBook(FOOD_TYPE::Vegetable, 5);
    OpenBook();
    H().Tap(TabPath(FOOD_TYPE::Vegetable));
    H().Tap(TilePath(0));
    // The panel has to go first, so that the next tap reaches the book's own close button.
    H().BackKey();  // the information panel
    CloseBook();    // one ingredient still new
    EXPECT_TRUE(User().new_FoodBook());
    EXPECT_TRUE(Menu()._newFoodBook->ActiveSelf());

    H().Tap(std::string(kMenu) + "/FoodBookButton");
    // No tab is tapped this time, since the book reopens on Vegetable. This opens the last new
    // ingredient, so the badges should clear on closing.
    H().Tap(TilePath(5));
    H().BackKey();
    CloseBook();
    EXPECT_FALSE(User().new_FoodBook());
    // The flag is stored as an integer, and zero means nothing new.
    EXPECT_FALSE(H().Prefs().GetInt("newFoodBook"));
    EXPECT_FALSE(Menu()._newFoodBook->ActiveSelf());
    // The lobby's badge is checked once the menu is closed too, the step that brings the lobby
    // back in front.
    H().Tap(std::string(kMenu) + "/CloseButton");
    EXPECT_FALSE(Lobby()->_newMenu->ActiveSelf());
}

TEST_F(FoodBookTest, TheBackKeyClosesTheInformationFirstThenTheBookThenTheMenu) {
    User().Unlock_FoodBook(FOOD_TYPE::Bottom, 0);
    OpenBook();
    H().Tap(TilePath(0));
    ASSERT_TRUE(Shown(kInfo));
    const int clicks = Clicks();

    H().BackKey();
    EXPECT_FALSE(Shown(kInfo));
    EXPECT_TRUE(Shown(kBook));
    H().BackKey();
    EXPECT_FALSE(Shown(kBook));
    EXPECT_TRUE(Shown(kMenu));
    EXPECT_FALSE(Backkey().Contains(OfBookClose()));
    H().BackKey();
    EXPECT_FALSE(Shown(kMenu));
    // Each of the three back presses plays one click, just as a tap on the matching close button
    // would.
    EXPECT_EQ(Clicks(), clicks + 3);
}

TEST_F(FoodBookTest, ATabNotNamedAfterACategoryIsRefusedNamingIt) {
    OpenBook();
    // The name is a word where the real tabs carry a category number, so it cannot be turned into
    // a category.
    engine::Node& stray = H().Node(kBook).AddChild("Bread");
    // Caught by hand instead of with EXPECT_THROW, because the message must be searched for the
    // offending name.
    try {
        Book().OnClick_MenuTap(stray);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Bread"), std::string::npos);
    }
    // The refusal comes before the selection changes, so the book still shows the category it
    // opened on.
    EXPECT_EQ(Book().SelectedType(), FOOD_TYPE::Bottom);
}

}  // namespace
}  // namespace bunstack::lobby_test
