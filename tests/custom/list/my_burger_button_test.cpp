/*
 * Checks how one press on a saved burger's row is told apart as a replay, an abandoned hold or a
 * deletion. A press first waits for HOLD_SECONDS, and a release before that replays the burger in
 * the showcase. After the wait isPressForDelete is set and the gauge climbs in steps; letting go
 * or sliding off drains it, and a full gauge deletes the burger while the finger is still down.
 * The tests step frames by hand and compare the gauge, the clicks and the saved burgers, so their
 * timings rest on 60 frames a second.
 */
#include "custom/my_burger_button.hpp"

#include "list_fixture.hpp"

#include <string>
#include <vector>

namespace bunstack::list_test {
namespace {

class MyBurgerButtonTest : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        Save(3);
        OpenList();
        // The count is taken after the list is open, so the taps that opened it are left out of
        // the comparisons.
        clicks = Clicks();
    }

    bool Replayed(int index) { return Saved()[static_cast<std::size_t>(index)].isReplayed; }
    float Fill(int index) { return Row(index).FillAmount(); }

    // The gauge of row 0 after each of `frames` frames.
    std::vector<float> Trace(int frames) {
        // Reading after each single frame keeps the separate gauge steps apart, which one longer
        // wait would merge.
        std::vector<float> fills;
        for (int i = 0; i < frames; ++i) {
            H().StepFrames(1);
            fills.push_back(Fill(0));
        }
        return fills;
    }

    int clicks = 0;
};

struct HoldCase {
    const char* what;
    float seconds;
    bool replays;
    bool gaugeMoved;
};

class HowLongTheFingerStays : public MyBurgerButtonTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HowLongTheFingerStays, DecidesBetweenReplayAndNothing) {
    const HoldCase& c = GetParam();
    H().Press(RowPath(0));
    H().StepSeconds(c.seconds);
    // The gauge is read before the release, because it starts to drain from then on.
    const float held = Fill(0);
    H().Release(RowPath(0));
    H().StepFrames(1);  // a scene opens at the start of the next frame
    EXPECT_EQ(held > 0.0f, c.gaugeMoved);
    EXPECT_EQ(Replayed(0), c.replays);
    EXPECT_EQ(ShowcaseLoaded(), c.replays);
    // A replay makes two clicks in all, and a hold that was let go makes none.
    EXPECT_EQ(Clicks(), clicks + (c.replays ? 2 : 0));
    H().StepSeconds(2.0f);
    EXPECT_EQ(Fill(0), 0.0f);
    EXPECT_FALSE(Row(0).isPressForDelete);
    EXPECT_EQ(Saved().size(), 3U);
}

// With a wait of 0.3 s, 0.25 s is still a tap. One second leaves about 0.7 s of filling, too
// little for the 46 steps of at least 0.02 s that a full gauge takes.
INSTANTIATE_TEST_SUITE_P(Holds, HowLongTheFingerStays,
                         ::testing::Values(HoldCase{"Tap", 0.0f, true, false},
                                           HoldCase{"ShortOfTheHold", 0.25f, true, false},
                                           HoldCase{"LetGoBeforeFull", 1.0f, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MyBurgerButtonTest, TheGaugeFillsAfterTheHoldWaitAndDrainsWhenLetGo) {
    H().Press(RowPath(0));
    // The gauge is looked at 0.05 s before the wait ends and again 0.05 s after, which pins down
    // the moment it starts.
    H().StepSeconds(MyBurger_Button::HOLD_SECONDS - 0.05f);
    EXPECT_EQ(Fill(0), 0.0f);
    EXPECT_FALSE(Row(0).isPressForDelete);
    H().StepSeconds(0.1f);
    EXPECT_TRUE(Row(0).isPressForDelete);

    // Each step adds FILL_STEP; at 60 frames a second a step spans two frames.
    float last = Fill(0);
    int steps = 0;
    for (float fill : Trace(20)) {
        if (fill != last) {
            EXPECT_NEAR(fill - last, MyBurger_Button::FILL_STEP, 1e-5f);
            ++steps;
        }
        last = fill;
    }
    // 20 frames at two frames a step make 10 steps.
    EXPECT_EQ(steps, 10);
    ASSERT_LT(last, 1.0f);

    H().Release(RowPath(0));
    EXPECT_EQ(Clicks(), clicks);  // no click for a gesture that deleted nothing
    // Each step takes DRAIN_STEP away; the last one lands on empty.
    for (float fill : Trace(24)) {
        // The step that reaches empty may be smaller than the others, so its size is not compared.
        if (fill != last && fill > 0.0f) {
            EXPECT_NEAR(last - fill, MyBurger_Button::DRAIN_STEP, 1e-5f);
        }
        last = fill;
    }
    EXPECT_EQ(last, 0.0f);
    H().StepSeconds(1.0f);
    EXPECT_EQ(Fill(0), 0.0f);
    EXPECT_FALSE(Row(0).isPressForDelete);
    EXPECT_FALSE(Replayed(0));
    EXPECT_EQ(Saved().size(), 3U);
}

TEST_F(MyBurgerButtonTest, PressingAgainWhileDrainingLetsItDrainThroughTheWaitThenFillsOnFromThere) {
    Hold(0, 1.0f);
    H().StepSeconds(0.1f);
    float last = Fill(0);
    ASSERT_GT(last, 0.3f);

    H().Press(RowPath(0));
    // The level is read again after the press, so that the trace starts from what the gauge shows
    // now.
    last = Fill(0);
    // Down while the hold wait runs, then up from the lowest level reached.
    bool filling = false;
    int drained = 0;
    int filled = 0;
    float lowest = last;
    for (float fill : Trace(40)) {
        if (fill < last) {
            EXPECT_FALSE(filling) << "drained again after filling resumed";
            EXPECT_NEAR(last - fill, MyBurger_Button::DRAIN_STEP, 1e-5f);
            ++drained;
            lowest = fill;
        } else if (fill > last) {
            filling = true;
            EXPECT_NEAR(fill - last, MyBurger_Button::FILL_STEP, 1e-5f);
            ++filled;
        }
        last = fill;
    }
    // The 40 frames are split by the wait: 0.3 s is 18 frames, and the 22 left hold about 11
    // filling steps. The bounds are lower to leave room for rounding to frames.
    EXPECT_GE(drained, 7);  // 0.3 s of draining steps
    EXPECT_GT(lowest, 0.0f);
    EXPECT_GE(filled, 5);
    EXPECT_TRUE(Row(0).isPressForDelete);
}

TEST_F(MyBurgerButtonTest, AFullGaugeDeletesAtOnceAndTheReleaseReplaysNothing) {
    const std::string second = Saved()[1].title;
    H().Press(RowPath(0));
    // 0.3 s, then 46 steps of at least 0.02 s.
    H().StepSeconds(MyBurger_Button::HOLD_SECONDS + 45 * MyBurger_Button::STEP_SECONDS);
    EXPECT_EQ(Saved().size(), 3U);
    H().StepSeconds(1.0f);
    ASSERT_EQ(Saved().size(), 2U);  // before the finger lifts
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(Saved()[0].title, second);
    // The second burger was saved with 4 layers, which is the number in brackets.
    EXPECT_EQ(RowLabel(0), second + " [ 4 ]");  // the burgers below moved up
    EXPECT_FALSE(Shown(RowPath(2)));
    EXPECT_EQ(List()._count->Text(), "2/30");
    EXPECT_EQ(Fill(0), 0.0f);

    H().Release(RowPath(0));
    H().StepSeconds(0.5f);
    // The finger now lifts over a row that shows another burger, which must not be taken for a tap
    // on it.
    EXPECT_FALSE(Saved()[0].isReplayed);
    EXPECT_FALSE(ShowcaseLoaded());
    EXPECT_EQ(Gm().mode, PlayMode::Main);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(Saved().size(), 2U);

    // The flag is gone a moment later: the next tap replays the moved-up burger.
    H().Tap(RowPath(0));
    EXPECT_TRUE(Saved()[0].isReplayed);
    EXPECT_EQ(Gm().mode, PlayMode::MyBurgerView);
}

TEST_F(MyBurgerButtonTest, AHoldThatSlidesAwayDrainsAndLeavesTheNextTapWorking) {
    // The point is taken before the press, as the slide is made of raw pointer events that need
    // coordinates and not a path.
    const engine::Vec2 at = H().CentreOf(RowPath(0));
    H().Press(RowPath(0));
    H().StepSeconds(1.0f);
    ASSERT_TRUE(Row(0).isPressForDelete);
    const float held = Fill(0);
    H().Input().PushPointer({engine::PointerPhase::Move, {at.x, at.y + 40.0f}});
    H().StepFrames(4);
    EXPECT_LT(Fill(0), held);  // draining while the finger is still down
    H().Input().PushPointer({engine::PointerPhase::Up, {at.x, at.y + 40.0f}});
    H().StepSeconds(2.5f);
    EXPECT_EQ(Saved().size(), 3U);
    EXPECT_EQ(Fill(0), 0.0f);
    EXPECT_EQ(Clicks(), clicks);

    H().Tap(RowPath(0));
    EXPECT_TRUE(Replayed(0));
}

TEST_F(MyBurgerButtonTest, DeletingTheLastRowHidesItAndItStartsAfreshWhenShownAgain) {
    H().Press(RowPath(2));
    // Full takes about 0.3 s of waiting and 46 steps of two frames, roughly 1.8 s in all, so 2.5 s
    // is ample.
    H().StepSeconds(2.5f);
    ASSERT_EQ(Saved().size(), 2U);
    EXPECT_FALSE(Shown(RowPath(2)));
    H().Release(RowPath(2));  // lands on the list, not on the hidden row

    User().Register_MyBurger(Layers(6), "Again");
    List().RefreshView();
    ASSERT_TRUE(Shown(RowPath(2)));
    // The row is used again for the new burger and must not bring along the flag or the full gauge
    // of the one deleted from it.
    EXPECT_FALSE(Row(2).isPressForDelete);
    EXPECT_EQ(Fill(2), 0.0f);
    H().Tap(RowPath(2));
    EXPECT_TRUE(Saved()[2].isReplayed);
}

}  // namespace
}  // namespace bunstack::list_test
