/*
 * Drives tweens through simulated time and checks the values they write to nodes, panels and
 * sprites. Most timing tests take a switched-off mover from MakeMover, start it with a play call,
 * advance the world and then read X() and the finished counter. The mover covers 100 units in one
 * second, so with the default curve each 0.01 s is one unit and positions can be worked out from
 * the elapsed time. Tests of curves and targets call Sample instead, which applies a given
 * progress at once, with no frame run.
 */
#include "engine/tween/tween_alpha.hpp"
#include "engine/tween/tween_color.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/tween/tween_rotation.hpp"
#include "engine/tween/tween_scale.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_world.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

class TweenTest : public test::UiWorld {
protected:
    // A node with a position tween from x = 0 to x = 100 over one second,
    // switched off until a test plays it.
    TweenPosition& MakeMover(float delay = 0.0f, Tweener::Style style = Tweener::Style::Once) {
        // Build hands the root to a callback, so the component's address is carried out through
        // this pointer.
        TweenPosition* tween = nullptr;
        Build([&](Node& root) {
            node = &root.AddChild("Mover");
            tween = &node->AddComponent<TweenPosition>();
            tween->from = {0, 0, 0};
            tween->to = {100, 0, 0};
            tween->duration = 1.0f;
            tween->delay = delay;
            tween->style = style;
            // Counts finish notices for the whole test; listeners a test adds later run as well as
            // this one.
            tween->onFinished.Add([this] { ++finished; });
            // An added tween plays at once, so without this the time before a test's play call
            // would already move the node.
            tween->SetEnabled(false);
        });
        return *tween;
    }
    float X() const { return node->position.x; }

    Node* node = nullptr;
    int finished = 0;
};

TEST_F(TweenTest, OnceRunsToTheEndThenStopsAndTellsOnce) {
    TweenPosition& tween = MakeMover();
    tween.PlayForward();
    Step(0.5f);
    EXPECT_NEAR(X(), 50.0f, 0.01f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(finished, 0);
    // 1.1 s in total, past the one-second duration: the position must stop at 100, not reach 110.
    Step(0.6f);
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(finished, 1);
    // Another second with the tween stopped shows that the notice is not repeated.
    Step(1.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, ReverseRunsBackFromWhereItIs) {
    TweenPosition& tween = MakeMover();
    tween.PlayForward();
    Step(1.1f);
    ASSERT_FLOAT_EQ(X(), 100.0f);
    tween.PlayReverse();
    // From 100, a quarter second backwards gives 75. The next 0.8 s makes 1.05 s, so it stops at 0
    // and reports a second finish.
    Step(0.25f);
    EXPECT_NEAR(X(), 75.0f, 0.01f);
    Step(0.8f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_EQ(finished, 2);
}

TEST_F(TweenTest, DelayHoldsTheStartAndCountsAgainAfterReset) {
    TweenPosition& tween = MakeMover(0.5f);
    tween.PlayForward();
    Step(0.4f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    Step(0.35f);  // 0.25 s past the delay
    EXPECT_NEAR(X(), 25.0f, 0.01f);

    tween.ResetToBeginning();
    EXPECT_FLOAT_EQ(X(), 0.0f);
    // The delay counts from zero again: 0.4 s is still inside the 0.5 s wait, and 0.2 s more
    // leaves 0.1 s of movement, so x is 10.
    Step(0.4f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    Step(0.2f);
    EXPECT_NEAR(X(), 10.0f, 0.01f);
}

TEST_F(TweenTest, PingPongTurnsAtEachEndAndNeverFinishes) {
    TweenPosition& tween = MakeMover(0.0f, Tweener::Style::PingPong);
    tween.PlayForward();
    // One second out and 0.25 s back gives 75. The next second spends 0.75 s reaching 0 and 0.25 s
    // going out again, which gives 25 and the forward direction.
    Step(1.25f);
    EXPECT_NEAR(X(), 75.0f, 0.01f);
    EXPECT_FALSE(tween.IsForward());
    Step(1.0f);
    EXPECT_NEAR(X(), 25.0f, 0.01f);
    EXPECT_TRUE(tween.IsForward());
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(finished, 0);
}

TEST_F(TweenTest, PingPongReflectsAFrameLongerThanItsDuration) {
    TweenPosition& tween = MakeMover(0.0f, Tweener::Style::PingPong);
    tween.duration = 0.04f;
    tween.PlayForward();
    // One frame crosses two ends, so turning round once per frame is not enough: 2.5 durations
    // must fold to a progress of 0.5, heading forward.
    Frames(1, 0.1f);  // 2.5 durations: out, back, half out again
    EXPECT_NEAR(X(), 50.0f, 0.01f);
    EXPECT_TRUE(tween.IsForward());
}

TEST_F(TweenTest, LoopStartsOverFromTheBeginning) {
    TweenPosition& tween = MakeMover(0.0f, Tweener::Style::Loop);
    tween.PlayForward();
    // The 0.3 s beyond the first pass carries over into the second, so x is 30 and not 0.
    Step(1.3f);
    EXPECT_NEAR(X(), 30.0f, 0.01f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(finished, 0);
}

TEST_F(TweenTest, ResetToBeginningShowsTheStartOfTheDirection) {
    TweenPosition& tween = MakeMover();
    // The tween is still switched off here, yet the reset must write the position straight away.
    tween.ResetToBeginning();
    EXPECT_FLOAT_EQ(X(), 0.0f);
    // Once the direction is reversed, the beginning is the `to` end, so the same call now shows
    // 100.
    tween.PlayReverse();
    tween.ResetToBeginning();
    EXPECT_FLOAT_EQ(X(), 100.0f);
}

// One state a tween can be in when Restart is called; the test plays it into that state from these
// fields.
struct RestartCase {
    const char* name;
    Tweener::Style style;
    float delay;
    float playedFor;     // seconds past the delay before the restart
    bool reversedFirst;  // then played backwards a little
    bool runningAtRestart;
};

class TweenRestart : public TweenTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(TweenRestart, StartsFromTheBeginningForwardAndWaitsOutTheDelay) {
    const RestartCase& c = GetParam();
    TweenPosition& tween = MakeMover(c.delay, c.style);
    tween.PlayForward();
    // The delay is added so that playedFor is pure movement: WithADelay runs 0.4 + 0.6 s and
    // stands at 60.
    Step(c.delay + c.playedFor);
    if (c.reversedFirst) {
        tween.PlayReverse();
        // Leaves the tween between its ends and heading backwards: 0.6 s out and 0.2 s back is x =
        // 40. Restart has to undo both the place and the direction.
        Step(0.2f);
    }
    if (!c.runningAtRestart) tween.SetEnabled(false);

    tween.Restart();
    // Read before any frame runs, so Restart itself must move the node back and switch the tween
    // on.
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsForward());
    if (c.delay > 0.0f) {
        // Half the delay must leave the node at the start; the second half uses the wait up, so
        // the 0.25 s below is all movement.
        Step(c.delay * 0.5f);
        EXPECT_FLOAT_EQ(X(), 0.0f);
        Step(c.delay * 0.5f);
    }
    Step(0.25f);
    // Half a unit equals 5 ms of travel, which leaves room for the time being split over several
    // steps.
    EXPECT_NEAR(X(), 25.0f, 0.5f);
}

// Finished plays 1.2 s of a one-second tween, so it has ended by itself. PingPongOnItsWayBack
// plays 1.3 s, so it stands at 70 and is already going backwards.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenRestart,
    ::testing::Values(RestartCase{"Stopped", Tweener::Style::Once, 0.0f, 0.6f, false, false},
                      RestartCase{"Running", Tweener::Style::Once, 0.0f, 0.6f, false, true},
                      RestartCase{"AfterReverse", Tweener::Style::Once, 0.0f, 0.6f, true, true},
                      RestartCase{"StoppedAfterReverse", Tweener::Style::Once, 0.0f, 0.6f, true, false},
                      RestartCase{"Finished", Tweener::Style::Once, 0.0f, 1.2f, false, false},
                      RestartCase{"PingPongOnItsWayBack", Tweener::Style::PingPong, 0.0f, 1.3f, false, true},
                      RestartCase{"WithADelay", Tweener::Style::Once, 0.4f, 0.6f, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ZeroDurationJumpsToTheEnd) {
    TweenPosition& tween = MakeMover();
    // Elapsed time divided by zero gives no usable progress, so the first frame must land on the
    // end and report it once.
    tween.duration = 0.0f;
    tween.PlayForward();
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, CurveShapesTheProgress) {
    TweenPosition& tween = MakeMover();
    tween.curve = &ease::InQuad;
    // InQuad squares the progress: 0.5 becomes 0.25, so x is 25. Sample works although the tween
    // is switched off.
    tween.Sample(0.5f);
    EXPECT_FLOAT_EQ(X(), 25.0f);
    tween.curve = &ease::OutBack;
    tween.Sample(0.8f);
    EXPECT_GT(X(), 100.0f);  // back overshoots before settling
    tween.Sample(1.0f);
    EXPECT_NEAR(X(), 100.0f, 1e-3f);
}

TEST_F(TweenTest, FinishedListenerMayPlayTheTweenBack) {
    TweenPosition& tween = MakeMover();
    tween.onFinished.Add([&tween] {
        // The finish of the way back calls this listener too; the direction check lets the tween
        // stop there instead of being started again.
        if (tween.IsForward()) tween.PlayReverse();
    });
    tween.PlayForward();
    // One second out and half a second back, so about 50.
    Step(1.5f);
    EXPECT_NEAR(X(), 50.0f, 2.0f);  // within a frame: the finishing frame's overshoot is dropped
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTest, AlphaGoesToThePanelWhenTheNodeHasOne) {
    Node* withPanel = nullptr;
    Node* plain = nullptr;
    Build([&](Node& root) {
        withPanel = &root.AddChild("Panel");
        withPanel->AddComponent<Panel>();
        plain = &root.AddChild("Plain");
    });
    auto& panelFade = withPanel->AddComponent<TweenAlpha>();
    auto& nodeFade = plain->AddComponent<TweenAlpha>();
    for (TweenAlpha* fade : {&panelFade, &nodeFade}) {
        fade->from = 1.0f;
        fade->to = 0.0f;
        // Progress 0.75 from 1 to 0 leaves 0.25. With a panel on the node, that value must go to
        // the panel and leave the node's own alpha at 1.
        fade->Sample(0.75f);
    }
    EXPECT_FLOAT_EQ(withPanel->GetComponent<Panel>()->alpha, 0.25f);
    EXPECT_FLOAT_EQ(withPanel->color.a, 1.0f);
    EXPECT_FLOAT_EQ(plain->color.a, 0.25f);
}

TEST_F(TweenTest, ColorTintsTheWidgetAndStaysInRange) {
    // Hides the fixture's member of the same name, which stays null here, so X() cannot be used in
    // this test.
    Node* node = nullptr;
    Build([&](Node& root) {
        node = &root.AddChild("Picture");
        node->AddComponent<Sprite>();
    });
    auto& tint = node->AddComponent<TweenColor>();
    tint.from = Color::Hex(0xFFFFFF);
    tint.to = Color::Hex(0xFF0000);
    tint.curve = &ease::OutBack;
    // OutBack is above 1 at this point, which would carry green from 1 to below 0; the colour has
    // to be clamped where a position is not.
    tint.Sample(0.8f);
    const Color c = node->GetComponent<Sprite>()->color;
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_GE(c.g, 0.0f);
    EXPECT_EQ(node->color, Color{});  // the node's own tint is untouched
}

TEST_F(TweenTest, ScaleAndRotationFollowTheirNodes) {
    Node* node = nullptr;
    Build([&](Node& root) { node = &root.AddChild("Spinner"); });
    auto& scale = node->AddComponent<TweenScale>();
    scale.from = {0, 0};
    scale.to = {2, 4};
    auto& spin = node->AddComponent<TweenRotation>();
    spin.from = 0.0f;
    spin.to = 360.0f;
    // The expected values are midpoints, so they rest on a default duration of one second and a
    // default curve that gives 0.5 halfway.
    Step(0.5f);  // both play from the moment they are added
    EXPECT_NEAR(node->scale.x, 1.0f, 0.01f);
    EXPECT_NEAR(node->scale.y, 2.0f, 0.01f);
    EXPECT_NEAR(node->rotation, 180.0f, 0.5f);
    spin.SetStartToCurrentValue();
    EXPECT_FLOAT_EQ(spin.from, node->rotation);
}

}  // namespace
}  // namespace engine
