/*
 * Drives the saved-burger list through the lobby scene with taps, drags and the back key, then
 * checks both what the panel shows and what the profile stored. Tests using the fixture save
 * burgers first and open the list afterwards, since the rows, count line, badges and scroll range
 * are read from the open panel. A row's index is also its burger's index in the saved list, oldest
 * first, so a deletion or an overflow moves later burgers up a row. The row text is also checked
 * by itself, with no scene.
 */
#include "custom/ui_list_of_my_burger.hpp"

#include "engine/ui/sprite.hpp"
#include "list_fixture.hpp"

#include <string>

namespace bunstack::list_test {
namespace {

class ListOfMyBurgerTest : public ListTest {
protected:
    float FirstRowY() { return Row(0).GetNode().position.y; }
    // Builds a fresh callback on every call. The back key checks below find it because callbacks
    // match by method and object, so this must name the same handler and the same panel that the
    // list registers.
    Callback OfClose() { return Callback::Of<&UI_ListOfMyBurger::OnClick_Close>(&List()); }
};

TEST_F(ListOfMyBurgerTest, RowsReadTitleAndLayersAndTheCountSitsUnderTheLastRow) {
    struct Case {
        std::string title;
        int layers;
        std::string row;
    };
    // The title goes into the row text literally: braces, brackets and colour codes come out as
    // typed, and an empty title still leaves the space before the bracket. Both the label's text
    // and its display text are compared below, so markup that was eaten on display would show up
    // as a difference.
    const Case cases[] = {
        {"Tower", 12, "Tower [ 12 ]"},
        {"불고기 버거", 4, "불고기 버거 [ 4 ]"},
        {"{0} [ {1} ]", 3, "{0} [ {1} ] [ 3 ]"},  // a title is no pattern
        {"[FF0000]red", 2, "[FF0000]red [ 2 ]"},  // nor colour markup
        {"", 5, " [ 5 ]"},
    };
    for (const Case& c : cases) User().Register_MyBurger(Layers(c.layers), c.title);
    OpenList();

    // Positions are measured from the first row, so the test holds wherever the panel is placed. Y
    // grows upwards: row 4 sits at y0 - 280, and the count after five rows at y0 - 350 + 15 = y0 -
    // 335.
    const float y0 = FirstRowY();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(cases[i].title);
        EXPECT_TRUE(Shown(RowPath(i)));
        EXPECT_EQ(RowLabel(i), cases[i].row);
        EXPECT_EQ(Row(i)._label->DisplayText(), cases[i].row);
        EXPECT_FLOAT_EQ(Row(i).GetNode().position.y, y0 - 70.0f * static_cast<float>(i));
        EXPECT_TRUE(Row(i)._newIcon->ActiveSelf());
    }
    for (int i = 5; i < UserData::MYBURGER_MAX; ++i) EXPECT_FALSE(Shown(RowPath(i))) << i;
    EXPECT_EQ(List()._count->Text(), "5/30");
    EXPECT_FLOAT_EQ(List()._count->GetNode().position.y, y0 - 70.0f * 5 + 15.0f);
    EXPECT_TRUE(List()._deleteGuide->ActiveSelf());
    EXPECT_FALSE(List()._empty->ActiveSelf());
    EXPECT_FALSE(List()._scroll->_thumb->GetNode().ActiveSelf());  // everything fits
}

// The count follows the same formula with zero rows, y0 - 0 + 15, which puts it just above the
// place of the hidden first row. That row's position can be read even though the row is not shown.
TEST_F(ListOfMyBurgerTest, WithNothingSavedTheCountReadsZeroAtTheTopAndTheDeleteHintIsHidden) {
    OpenList();
    const float y0 = FirstRowY();
    for (int i = 0; i < UserData::MYBURGER_MAX; ++i) EXPECT_FALSE(Shown(RowPath(i))) << i;
    EXPECT_EQ(List()._count->Text(), "0/30");
    EXPECT_FLOAT_EQ(List()._count->GetNode().position.y, y0 + 15.0f);
    EXPECT_FALSE(List()._deleteGuide->ActiveSelf());
    EXPECT_TRUE(List()._empty->ActiveSelf());
}

TEST_F(ListOfMyBurgerTest, TheThirtyFirstSaveDropsTheOldest) {
    // The bound is inclusive, so 31 burgers are saved, No.0 to No.30. No.0 is dropped and the
    // others keep their order, which puts No.1 in row 0 and No.30 in row 29.
    for (int i = 0; i <= UserData::MYBURGER_MAX; ++i)
        User().Register_MyBurger(Layers(3), "No." + std::to_string(i));
    OpenList();
    ASSERT_EQ(Saved().size(), 30U);
    EXPECT_EQ(RowLabel(0), "No.1 [ 3 ]");
    EXPECT_EQ(RowLabel(29), "No.30 [ 3 ]");
    for (int i = 0; i < UserData::MYBURGER_MAX; ++i) EXPECT_TRUE(Row(i).GetNode().ActiveSelf()) << i;
    EXPECT_EQ(List()._count->Text(), "30/30");
}

TEST(ListOfMyBurgerRowText, ALongTitleIsCutWithAnEllipsisToFitTheRow) {
    struct Case {
        const char* title;
        int layers;
        int cells;
        std::string row;
    };
    // The suffix " [ 3 ]" takes 6 cells and is kept whole; only the title is cut. With 16 cells
    // the title has 10: ten letters fit, eleven become nine plus a one-cell ellipsis. With 14
    // cells it has 8: three Hangul syllables and the ellipsis use 7, and a fourth syllable would
    // need 9. Control characters are dropped. The last literal is split after \x01 because the c
    // that follows would otherwise be read as another hex digit.
    const Case cases[] = {
        {"Tower", 12, 28, "Tower [ 12 ]"},
        {"ABCDEFGHIJ", 3, 16, "ABCDEFGHIJ [ 3 ]"},  // exactly fits
        {"ABCDEFGHIJK", 3, 16, "ABCDEFGHI\u2026 [ 3 ]"},
        // Hangul takes two cells: the cut never splits one.
        {"가나다라마", 3, 14, "가나다\u2026 [ 3 ]"},
        {"line\nbreak\tand\x01"
         "control",
         2, 28, "linebreakandcontrol [ 2 ]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ReplayBurger burger;
        burger.title = c.title;
        burger.burgerInfo = Layers(c.layers);
        EXPECT_EQ(UI_ListOfMyBurger::RowText(burger, c.cells), c.row);
    }
}

TEST_F(ListOfMyBurgerTest, ATapReplaysThatBurgerInTheShowcaseAndClearsItsBadges) {
    Save(3);
    // Burgers 0 and 2 are marked as replayed so that burger 1 is the only new one left. Tapping it
    // must then clear the row's icon, the profile's flag and both menu badges together.
    User().Set_Replayed_MyBurger(0);
    User().Set_Replayed_MyBurger(2);
    User().SetClicked_Skip(true);  // no other badge keeps the Menu badge up
    OpenList();
    UI_Menu& menu = Scene_Main::instance()->Menu();
    ASSERT_TRUE(User().new_MyBurger());
    ASSERT_TRUE(menu._newMyBurger->ActiveSelf());
    // A copy taken before the tap, so the showcase is compared with the layers as they were when
    // the list was open.
    const std::vector<BurgerInfo> layers = Saved()[1].burgerInfo;

    const int clicks = Clicks();
    H().Tap(RowPath(1));
    H().StepFrames(1);                // a scene opens at the start of the next frame
    EXPECT_EQ(Clicks(), clicks + 2);  // the row's own click and the list's
    EXPECT_TRUE(Saved()[1].isReplayed);
    EXPECT_FALSE(Row(1)._newIcon->ActiveSelf());
    EXPECT_FALSE(User().new_MyBurger());
    EXPECT_FALSE(menu._newMyBurger->ActiveSelf());
    EXPECT_FALSE(Scene_Main::instance()->_newMenu->ActiveSelf());
    EXPECT_EQ(Gm().mode, PlayMode::MyBurgerView);
    EXPECT_TRUE(ShowcaseLoaded());
    EXPECT_TRUE(Shown(kList));  // the panel stays under the showcase

    H().StepSeconds(0.2f);
    Scene_MakeComplete* showcase = Scene_MakeComplete::instance();
    ASSERT_NE(showcase, nullptr);
    EXPECT_EQ(showcase->burgerLength(), static_cast<int>(layers.size()));
    EXPECT_EQ(std::vector<BurgerInfo>(showcase->burger().begin(), showcase->burger().end()), layers);
}

TEST_F(ListOfMyBurgerTest, TheCloseButtonAndTheBackKeyCloseThePanelWithAClick) {
    struct Case {
        const char* how;
        bool backKey;
    };
    Save(1);
    for (const Case c : {Case{"close button", false}, Case{"back key", true}}) {
        SCOPED_TRACE(c.how);
        OpenList();
        // The list is registered with the back key only while it is open. Both ways of closing
        // must remove the entry, or a later press would reach a closed panel.
        EXPECT_TRUE(Backkey().Contains(OfClose()));
        const int clicks = Clicks();
        if (c.backKey) {
            H().BackKey();
        } else {
            H().Tap(kClose);
        }
        EXPECT_FALSE(Shown(kList));
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_FALSE(Backkey().Contains(OfClose()));
        EXPECT_TRUE(Shown("Lobby/Screen/Menu"));  // back to the menu that opened it
        // The menu is closed too, so that the back key pass does not begin with the menu still up
        // from the close button pass.
        H().Tap("Lobby/Screen/Menu/CloseButton");
    }
}

TEST_F(ListOfMyBurgerTest, DeletingTheOnlyUnreplayedBurgerClearsTheBadgeWhenThePanelCloses) {
    Save(2);
    User().Set_Replayed_MyBurger(1);
    OpenList();
    // Calls the deletion directly instead of holding the row down. Burger 1, already replayed,
    // moves up into row 0, so nothing new remains although the badge flag stays set until the
    // panel closes.
    List().Delete_MyBurger(Row(0));
    ASSERT_EQ(Saved().size(), 1U);
    EXPECT_EQ(RowLabel(0), "Burger 1 [ 4 ]");
    EXPECT_TRUE(User().new_MyBurger());  // only closing recomputes it
    H().BackKey();
    EXPECT_FALSE(User().new_MyBurger());
    EXPECT_FALSE(Scene_Main::instance()->Menu()._newMyBurger->ActiveSelf());
}

TEST_F(ListOfMyBurgerTest, RowsPastTheSavedBurgersDoNothingButClick) {
    Save(2);
    OpenList();
    const int clicks = Clicks();
    // Row 5 has no burger behind it, as only indexes 0 and 1 are saved. The handlers are called
    // directly, so the row's own click is not heard and the two calls add one click, where a real
    // tap adds two.
    List().OnClick_MyBurger(Row(5));
    List().Delete_MyBurger(Row(5));
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(Saved().size(), 2U);
    EXPECT_EQ(Gm().mode, PlayMode::Main);
    EXPECT_FALSE(ShowcaseLoaded());
}

TEST_F(ListOfMyBurgerTest, AFullListScrollsToItsLastRowAndTheCountBelowIt) {
    Save(UserData::MYBURGER_MAX);
    OpenList();
    // The reference is used again after the panel is closed and reopened, so the test relies on
    // the list keeping the same scroll object.
    MyBurgerListScroll& scroll = *List()._scroll;
    EXPECT_FLOAT_EQ(scroll.Offset(), 0.0f);
    ASSERT_GT(scroll.MaxOffset(), 0.0f);
    engine::Sprite& bar = *scroll._thumb;
    ASSERT_TRUE(bar.GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(bar.GetNode().position.y + bar.height / 2.0f, scroll.viewTop);

    const int clicks = Clicks();
    // The drag is far longer than the list, so the offset must stop at its maximum. Scrolling
    // moves the content up, which is why the offset is added to the count's own position to find
    // where it appears in the window.
    H().Drag(RowPath(3), {0.0f, 3000.0f});
    EXPECT_FLOAT_EQ(scroll.Offset(), scroll.MaxOffset());
    // The count is just inside the bottom of the window.
    const float countBottom = List()._count->GetNode().position.y - 24.0f + scroll.Offset();
    EXPECT_FLOAT_EQ(countBottom, scroll.viewTop - scroll.viewHeight);
    EXPECT_NEAR(bar.GetNode().position.y - bar.height / 2.0f, scroll.viewTop - scroll.viewHeight, 1e-3f);
    // A drag is no tap and no hold.
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_EQ(Gm().mode, PlayMode::Main);
    // Time passes with nothing pressed. A hold left running by the drag would go on filling row 3
    // or delete its burger; the fill stays at 0 and all 30 burgers remain.
    H().StepSeconds(2.5f);
    EXPECT_EQ(Saved().size(), 30U);
    EXPECT_FLOAT_EQ(Row(3).FillAmount(), 0.0f);

    H().BackKey();
    OpenList();
    EXPECT_FLOAT_EQ(scroll.Offset(), 0.0f);  // it opens at the top again

    // Scrolled down, the last row takes taps.
    H().Drag(std::string(kList) + "/Rows/DragArea", {0.0f, 3000.0f});
    H().Tap(RowPath(29));
    EXPECT_TRUE(Saved()[29].isReplayed);
    EXPECT_EQ(Gm().mode, PlayMode::MyBurgerView);
}

}  // namespace
}  // namespace bunstack::list_test
