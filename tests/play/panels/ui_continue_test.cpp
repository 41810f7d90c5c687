#include "play/ui_continue.hpp"

#include "core/text_keys.hpp"
#include "panels_fixture.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace bunstack::panels_test {
namespace {

using UiContinueTest = PanelsTest;
using Answers = std::vector<bool>;

constexpr float kOffer = UI_Continue::mMaxContinueTime;
constexpr float kDeclineDelay = UI_Continue::CLOSE_BUTTON_DELAY;
// Longer than a whole offer.
constexpr float kPastTheOffer = kOffer + 1.0f;

TEST_F(UiContinueTest, DoingNothingAnswersFalseOnceWhenTheEightSecondsRunOut) {
    OpenOffer();
    EXPECT_TRUE(Shown(kContinue));
    EXPECT_TRUE(Continue().IsContinueProgress());
    H().StepSeconds(kOffer / 2.0f);
    EXPECT_NEAR(TimerFill(), 0.5f, 0.01f);
    // Stops 0.1 s short of the end, and the next step crosses it by 0.1 s, which leaves room for
    // frame rounding. For an eight second offer the checks fall at 4.0, 7.9 and 8.1 s.
    H().StepSeconds(kOffer / 2.0f - 0.1f);
    EXPECT_TRUE(Play().answers.empty());
    EXPECT_GT(TimerFill(), 0.0f);
    H().StepSeconds(0.2f);
    EXPECT_EQ(Play().answers, Answers{false});
    EXPECT_EQ(TimerFill(), 0.0f);
    EXPECT_FALSE(Shown(kContinue));
    EXPECT_FALSE(Continue().IsContinueProgress());
    H().StepSeconds(3.0f);
    EXPECT_EQ(Play().answers, Answers{false});
}

TEST_F(UiContinueTest, TheDeclineButtonComesAfterTwoAndAHalfSecondsAndAnswersFalse) {
    OpenOffer();
    // Checked 0.1 s before and 0.1 s after the delay, to pin the moment the button appears.
    H().StepSeconds(kDeclineDelay - 0.1f);
    EXPECT_FALSE(Shown(kDecline));
    H().StepSeconds(0.2f);
    ASSERT_TRUE(Shown(kDecline));
    H().StepSeconds(0.5f);  // let the pop settle so the tap lands on the button
    H().Tap(kDeclineButton);
    EXPECT_EQ(Play().answers, Answers{false});
    EXPECT_FALSE(Shown(kContinue));
    // The count-down that was running does not answer a second time.
    H().StepSeconds(kPastTheOffer);
    EXPECT_EQ(Play().answers, Answers{false});
}

TEST_F(UiContinueTest, APayingVideoAnswersTrueAndStopsTheCountDown) {
    doubles.primary->Script().finishShowsAtOnce = true;
    OpenOffer();
    H().StepSeconds(1.0f);
    const int clicks = Clicks();
    H().Tap(kWatch);
    EXPECT_EQ(Clicks(), clicks + 1);
    // The count-down stops with the tap itself, before the reward arrives, so the offer cannot
    // expire while the video is handled.
    EXPECT_FALSE(Continue().IsContinueProgress());
    H().StepSeconds(0.5f);  // the reward reaches the game at the manager's next poll
    EXPECT_EQ(Play().answers, Answers{true});
    EXPECT_FALSE(Shown(kContinue));
    H().StepSeconds(kPastTheOffer);
    EXPECT_EQ(Play().answers, Answers{true});
}

TEST_F(UiContinueTest, AVideoThatDoesNotPayLeavesTheOfferOpenUntilDeclined) {
    doubles.primary->Script().finishShowsAtOnce = true;
    // The show still finishes, but without a reward, so no answer follows from it.
    doubles.primary->Script().earnReward = false;
    OpenOffer();
    H().Tap(kWatch);
    H().StepSeconds(kPastTheOffer);
    // More than a whole offer has passed without an answer, which shows that the tap stopped the
    // count-down for good.
    EXPECT_TRUE(Play().answers.empty());
    EXPECT_TRUE(Shown(kContinue));
    H().Tap(kDeclineButton);
    EXPECT_EQ(Play().answers, Answers{false});
}

TEST_F(UiContinueTest, EachOpeningAnswersOnce) {
    doubles.primary->Script().finishShowsAtOnce = true;
    OpenOffer();
    H().Tap(kWatch);
    H().StepSeconds(0.5f);
    // Called directly because the panel is already hidden and a tap could not reach it. Neither
    // call may add to the recorded answers.
    Continue().OnClose();                // a late decline
    Continue().AdsResultTrueCallback();  // a late second reward
    EXPECT_EQ(Play().answers, Answers{true});

    OpenOffer();
    EXPECT_TRUE(Shown(kContinue));
    EXPECT_FALSE(Shown(kDecline));  // hidden again for the new offer
    EXPECT_NEAR(Continue().RemainTime(), UI_Continue::mMaxContinueTime, 0.05f);
    H().StepSeconds(kOffer + 0.2f);
    // The recorder is not cleared between offers, so the second answer follows the first.
    EXPECT_EQ(Play().answers, (Answers{true, false}));
}

TEST_F(UiContinueTest, NoVideoShowsTheMessageAndClosingItResumesTheCountDown) {
    H().Platform().SetReachable(false);
    OpenOffer();
    H().StepSeconds(3.0f);
    H().Tap(kWatch);
    ASSERT_TRUE(Popup().IsShown(POPUP_TYPE::TextOnly));
    // If the lookup handed back the key itself, both sides of the next comparison would agree, so
    // this check rules that out first.
    EXPECT_NE(Popup()._labelTextOnly->Text(), text_keys::kCommentNoAds);  // the text, not its key
    EXPECT_EQ(Popup()._labelTextOnly->Text(),
              H().World().GetServices().GetLocalization().Get(text_keys::kCommentNoAds));
    const float left = Continue().RemainTime();
    H().StepSeconds(kPastTheOffer);  // reading the message costs no time of the offer
    // Exact equality on purpose: the remaining time must not have been touched, not merely be
    // close.
    EXPECT_EQ(Continue().RemainTime(), left);
    EXPECT_TRUE(Play().answers.empty());

    Popup().OnClick_Close();  // the text has long been typed out: this closes
    EXPECT_FALSE(Popup().IsShown(POPUP_TYPE::TextOnly));
    EXPECT_TRUE(Continue().IsContinueProgress());
    // The offer goes on from the time that was left, not from the start: nothing at 0.2 s before
    // the end, the answer by 0.2 s after it.
    H().StepSeconds(left - 0.2f);
    EXPECT_TRUE(Play().answers.empty());
    H().StepSeconds(0.4f);
    EXPECT_EQ(Play().answers, Answers{false});
}

TEST_F(UiContinueTest, TheBackKeyDoesNothingDuringTheOffer) {
    OpenOffer();
    H().StepSeconds(3.0f);
    H().BackKey();
    H().StepFrames(1);
    EXPECT_TRUE(Play().answers.empty());
    EXPECT_TRUE(Shown(kContinue));
    EXPECT_TRUE(Continue().IsContinueProgress());
}

}  // namespace
}  // namespace bunstack::panels_test
