/*
 * Follows the popup through its two variants, a text alone and a text with an OK button. A message
 * is typed out letter by letter, and isOnFinished decides what a close does: before it is set,
 * closing completes the text; after it, closing runs the callback or hides the popup. Open pushes
 * an entry for the back key, which acts like the close button. Tests that are about closing
 * therefore wait for the text first or call OnFinished themselves.
 */
#include "menus/ui_popup.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/typewriter.hpp"
#include "flow/flow_fixture.hpp"
#include "menus/ui_exit.hpp"

#include <string>

namespace bunstack::flow_test {
namespace {

constexpr const char* kTextOnlyClose = "Main/Dialogs/Popup/TextOnly/CloseButton";
constexpr const char* kWithOkClose = "Main/Dialogs/Popup/TextWithOkButton/CloseButton";
constexpr const char* kOk = "Main/Dialogs/Popup/TextWithOkButton/OkButton";
// Long enough that a quarter of a second reveals only part of it, yet done within the three
// seconds of WaitForText.
const std::string kMessage = "Not enough coins yet. Play a round and come back!";

class PopupTest : public FlowTest {
protected:
    void SetUp() override {
        BootPastLoading();
        popup = UI_Popup::instance();
        ASSERT_NE(popup, nullptr);
        handlers = &LoadHandlers();
    }

    engine::Label& LabelOf(POPUP_TYPE type) {
        return *(type == POPUP_TYPE::TextOnly ? popup->_labelTextOnly : popup->_labelTextWithOkButton);
    }
    // Tells only whether an entry is there, not how many; a popup opened twice has two, and Count
    // shows that.
    bool Registered() { return Backkey().Contains(Callback::Of<&UI_Popup::OnClick_Close>(popup)); }
    // Long enough for the typewriter to reveal the whole message.
    void WaitForText() { H().StepSeconds(3.0f); }

    UI_Popup* popup = nullptr;
    Handlers* handlers = nullptr;
};

TEST_F(PopupTest, StartsWithBothPanelsHidden) {
    EXPECT_FALSE(popup->IsShown(POPUP_TYPE::TextOnly));
    EXPECT_FALSE(popup->IsShown(POPUP_TYPE::TextWithOkButton));
    EXPECT_FALSE(Registered());
}

TEST_F(PopupTest, OpenShowsTheMessageTypedOutAndTakesTheBackKey) {
    popup->Open(kMessage, {});
    EXPECT_TRUE(popup->IsShown(POPUP_TYPE::TextOnly));
    EXPECT_FALSE(popup->IsShown(POPUP_TYPE::TextWithOkButton));
    EXPECT_EQ(LabelOf(POPUP_TYPE::TextOnly).Text(), kMessage);  // verbatim, never looked up
    EXPECT_FALSE(popup->isOnFinished);
    EXPECT_TRUE(Registered());

    H().StepSeconds(0.25f);
    // The visible count holds a number only while the text is being revealed; no value means that
    // the whole text shows.
    const auto partly = LabelOf(POPUP_TYPE::TextOnly).VisibleCount();
    ASSERT_TRUE(partly.has_value());
    EXPECT_GT(*partly, 0U);
    EXPECT_LT(*partly, LabelOf(POPUP_TYPE::TextOnly).CharacterCount());

    WaitForText();
    EXPECT_FALSE(LabelOf(POPUP_TYPE::TextOnly).VisibleCount().has_value());
    EXPECT_TRUE(popup->isOnFinished);  // the typewriter's own completion counts
}

TEST_F(PopupTest, ACloseTapWhileTypingOnlyCompletesTheText) {
    popup->Open(kMessage, {});
    // Two frames start the typing but come nowhere near its end, so the tap lands in the middle of
    // the message.
    H().StepFrames(2);
    H().Tap(kTextOnlyClose);
    EXPECT_TRUE(popup->isOnFinished);
    EXPECT_FALSE(LabelOf(POPUP_TYPE::TextOnly).VisibleCount().has_value());
    EXPECT_TRUE(popup->IsShown(POPUP_TYPE::TextOnly));
    EXPECT_TRUE(Registered());

    H().Tap(kTextOnlyClose);
    EXPECT_FALSE(popup->IsShown(POPUP_TYPE::TextOnly));
    EXPECT_FALSE(Registered());
}

TEST_F(PopupTest, TheBackKeyBehavesLikeTheCloseControl) {
    popup->Open(kMessage, {});
    H().StepFrames(2);
    H().BackKey();
    EXPECT_TRUE(popup->IsShown(POPUP_TYPE::TextOnly));
    EXPECT_TRUE(popup->isOnFinished);

    H().BackKey();
    EXPECT_FALSE(popup->IsShown(POPUP_TYPE::TextOnly));
    EXPECT_FALSE(UI_Exit::instance()->IsShown());  // the popup took that key, not the exit dialog
}

TEST_F(PopupTest, TheCloseCallbackRunsOnceAndIsExpectedToClose) {
    // With a callback set, the popup leaves the hiding to it, so this handler closes as well as
    // counts.
    popup->Open(kMessage, Callback::Of<&Handlers::CloseAndCount>(handlers));
    WaitForText();
    H().Tap(kTextOnlyClose);
    EXPECT_EQ(handlers->close, 1);
    EXPECT_FALSE(popup->IsShown(POPUP_TYPE::TextOnly));
    EXPECT_FALSE(Registered());
}

TEST_F(PopupTest, ACloseCallbackThatLeavesTheDialogOpenIsClearedSoTheNextCloseHides) {
    popup->Open(kMessage, handlers->OfB());
    WaitForText();
    // The handler only counts, so the popup stays on screen. The callback is used up by this first
    // close, which lets the second one take the default path and hide the dialog; otherwise it
    // could never be closed.
    H().Tap(kTextOnlyClose);
    EXPECT_EQ(handlers->b, 1);
    EXPECT_TRUE(popup->IsShown(POPUP_TYPE::TextOnly));

    H().Tap(kTextOnlyClose);
    EXPECT_EQ(handlers->b, 1);
    EXPECT_FALSE(popup->IsShown(POPUP_TYPE::TextOnly));
}

TEST_F(PopupTest, OkRunsItsCallbackAndGivesUpTheBackKeyWhileStillShown) {
    popup->OpenWithOkButton(kMessage, handlers->OfA(), handlers->OfB());
    EXPECT_TRUE(popup->IsShown(POPUP_TYPE::TextWithOkButton));
    EXPECT_EQ(LabelOf(POPUP_TYPE::TextWithOkButton).Text(), kMessage);
    WaitForText();

    H().Tap(kOk);
    EXPECT_EQ(handlers->a, 1);
    EXPECT_EQ(handlers->b, 0);
    EXPECT_TRUE(popup->IsShown(POPUP_TYPE::TextWithOkButton));  // closing is the callback's call
    EXPECT_FALSE(Registered());

    // With its entry gone, the popup is passed over although it still shows, and the key reaches
    // the exit dialog's entry beneath.
    H().BackKey();  // no longer reaches the popup
    EXPECT_EQ(handlers->b, 0);
    EXPECT_TRUE(UI_Exit::instance()->IsShown());
    H().BackKey();  // cancels the exit dialog again

    popup->OnClose();  // harmless after the back-key entry is gone
    EXPECT_FALSE(popup->IsShown(POPUP_TYPE::TextWithOkButton));
    EXPECT_FALSE(Registered());
}

TEST_F(PopupTest, TheCloseControlOfTheOkVariantRunsTheCloseCallback) {
    popup->OpenWithOkButton(kMessage, handlers->OfA(), Callback::Of<&Handlers::CloseAndCount>(handlers));
    WaitForText();
    H().Tap(kWithOkClose);
    EXPECT_EQ(handlers->close, 1);
    EXPECT_EQ(handlers->a, 0);
    EXPECT_FALSE(popup->IsShown(POPUP_TYPE::TextWithOkButton));
}

TEST_F(PopupTest, ClosingTouchesOnlyTheCurrentVariant) {
    popup->OpenWithOkButton(kMessage, {}, {});
    popup->OnClose();
    popup->Open(kMessage, {});
    // IsShown follows the panel's alpha, so setting it makes the other variant look open. The last
    // call to Open made TextOnly the current one, and only that panel may be hidden.
    popup->_popup[static_cast<std::size_t>(POPUP_TYPE::TextWithOkButton)]->alpha = 1.0f;  // as if left shown
    popup->OnClose();
    // Nothing waited for the text here, so it is OnClose that marks it as finished.
    EXPECT_TRUE(popup->isOnFinished);
    EXPECT_FALSE(popup->IsShown(POPUP_TYPE::TextOnly));
    EXPECT_TRUE(popup->IsShown(POPUP_TYPE::TextWithOkButton));
}

TEST_F(PopupTest, OpeningOverAnOpenPopupReplacesItsCallbacksAndPushesASecondEntry) {
    const std::size_t below = Backkey().Count();
    popup->Open("first", handlers->OfA());
    popup->Open("second", handlers->OfB());
    // A second Open does not take back the first one's entry, so two opens leave two entries on
    // the stack.
    EXPECT_EQ(Backkey().Count(), below + 2);
    EXPECT_EQ(LabelOf(POPUP_TYPE::TextOnly).Text(), "second");

    // Marks the text as complete by hand; without it the close would only finish the typing and no
    // callback would run.
    popup->OnFinished();
    popup->OnClick_Close();
    EXPECT_EQ(handlers->a, 0);
    EXPECT_EQ(handlers->b, 1);
}

TEST_F(PopupTest, OkWithoutACallbackOnlyGivesUpTheBackKey) {
    popup->OpenWithOkButton(kMessage, {}, {});
    // Called while the text is still typing: unlike the close button, OK does not wait for it.
    popup->OnClick_OpenWithOkButton();
    EXPECT_FALSE(Registered());
    EXPECT_TRUE(popup->IsShown(POPUP_TYPE::TextWithOkButton));
}

}  // namespace
}  // namespace bunstack::flow_test
