/*
 * Checks the exit dialog as the last stop of the back key: its entry lies at the bottom of the
 * stack, and pressing back with nothing else open brings up the question. The entry found on the
 * stack tells which step comes next, Exit to open the dialog or OnClick_Cancel to close it.
 * Quitting is observed as a request on the platform, so the test program itself keeps running.
 */
#include "menus/ui_exit.hpp"

#include "engine/platform.hpp"
#include "engine/ui/label.hpp"
#include "flow/flow_fixture.hpp"
#include "menus/ui_popup.hpp"

namespace bunstack::flow_test {
namespace {

class ExitTest : public FlowTest {
protected:
    void SetUp() override {
        BootPastLoading();
        exit = UI_Exit::instance();
        ASSERT_NE(exit, nullptr);
    }

    Callback OfExit() { return Callback::Of<&UI_Exit::Exit>(exit); }
    Callback OfCancel() { return Callback::Of<&UI_Exit::OnClick_Cancel>(exit); }

    UI_Exit* exit = nullptr;
};

TEST_F(ExitTest, StartsHiddenWithItsEntryAloneAtTheBottomOfTheStack) {
    EXPECT_FALSE(exit->IsShown());
    EXPECT_EQ(Backkey().Count(), 1U);  // the lobby registers nothing
    EXPECT_TRUE(Backkey().Contains(OfExit()));
}

TEST_F(ExitTest, BackOpensTheConfirmationAndBackAgainCancelsIt) {
    H().BackKey();
    EXPECT_TRUE(exit->IsShown());
    EXPECT_TRUE(Backkey().Contains(OfCancel()));
    EXPECT_FALSE(H().Platform().QuitRequested());
    const auto& question = *H().Node("Main/Dialogs/Exit/Question").GetComponent<engine::Label>();
    EXPECT_FALSE(question.Text().empty());

    H().BackKey();
    EXPECT_FALSE(exit->IsShown());
    // Cancelling has to take its own entry off and leave the opening one, or the next back key
    // would find the wrong handler.
    EXPECT_EQ(Backkey().Count(), 1U);
    EXPECT_TRUE(Backkey().Contains(OfExit()));
}

TEST_F(ExitTest, YesQuitsTheApplication) {
    H().BackKey();
    H().Tap("Main/Dialogs/Exit/YesButton");
    EXPECT_TRUE(H().Platform().QuitRequested());
}

TEST_F(ExitTest, NoHidesTheConfirmation) {
    // Opened by a direct call and not the back key, so a frame is stepped before the button is
    // tapped.
    exit->Exit();
    H().StepFrames(1);
    H().Tap("Main/Dialogs/Exit/NoButton");
    EXPECT_FALSE(exit->IsShown());
    EXPECT_FALSE(H().Platform().QuitRequested());
    EXPECT_EQ(Backkey().Count(), 1U);
}

TEST_F(ExitTest, AnythingRegisteredLaterSitsAboveTheExitEntry) {
    UI_Popup::instance()->Open("message", {});
    // The message has to be typed out first; while it is typing, a back key only completes the
    // text and the popup stays open.
    H().StepSeconds(3.0f);
    H().BackKey();  // closes the popup
    EXPECT_FALSE(exit->IsShown());
    H().BackKey();  // now reaches the exit dialog
    EXPECT_TRUE(exit->IsShown());
}

}  // namespace
}  // namespace bunstack::flow_test
