// The continue offer seen from the play scene: a time-out, a video that
// pays, and the game waiting on the resume button before anything runs.

#include "engine/node.hpp"
#include "engine/ui/widget.hpp"
#include "flow/flow_fixture.hpp"
#include "flow/gm.hpp"
#include "play/play_model.hpp"
#include "play/scene_play.hpp"
#include "play/ui_continue.hpp"
#include "results/game_over/game_over_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace bunstack::play_test {
namespace {

constexpr const char* kWatch = "Play/PlayRoot/Continue/WatchButton";
constexpr const char* kResume = "Play/PlayRoot/Restart/ResumeButton";

class ContinueFlowTest : public flow_test::FlowTest {
protected:
    void SetUp() override {
        harness = std::make_unique<test::Harness>(
            [this](engine::SceneCatalog& catalog) { game_over_test::RegisterGame(catalog, doubles); },
            settings);
        BootPastLoading();
        GM::instance()->mode = PlayMode::Play;
        Flow().LoadMenu(SceneName::Play);
        H().StepFrames(2);
        ASSERT_NE(Scene_Play::instance(), nullptr);
        for (int frame = 0; frame < 600 && !Play().isNowPlaying(); ++frame) H().StepFrames(1);
        ASSERT_TRUE(Play().isNowPlaying());
    }

    Scene_Play& Play() { return *Scene_Play::instance(); }
    bool Shown(std::string_view path) { return H().Node(path).ActiveInHierarchy(); }

    // Runs the bar out and waits for the offer to come up.
    void TimeOutToTheOffer() {
        H().StepSeconds(Play().mMaxTime() + 0.05f);
        H().StepSeconds(Scene_Play::ENDING_WAIT + Scene_Play::ENDING_AFTER_SHAKE + 0.25f);
        ASSERT_TRUE(Shown(kWatch));
        H().StepSeconds(0.6f);  // let the panel's pop settle so the tap lands
    }

    game_over_test::Doubles doubles;
};

TEST_F(ContinueFlowTest, APaidContinueFillsTheBarAndWaitsForTheResumeButton) {
    doubles.primary->Script().finishShowsAtOnce = true;
    const int playScore = Play().playScore();
    TimeOutToTheOffer();

    H().Tap(kWatch);
    H().StepSeconds(0.5f);  // the reward arrives at the ads manager's next poll
    EXPECT_FALSE(Shown("Play/PlayRoot/Continue"));
    EXPECT_FALSE(Play()._timeout->ActiveSelf());
    EXPECT_FLOAT_EQ(Play().TimeFraction(), 1.0f);
    ASSERT_TRUE(Shown(kResume));

    // Nothing drains and nothing ends while the resume button waits.
    H().StepSeconds(Play().mMaxTime() + 5.0f);
    EXPECT_FLOAT_EQ(Play().TimeFraction(), 1.0f);
    EXPECT_FALSE(Play().isNowPlaying());
    EXPECT_EQ(Flow().NowMenu(), SceneName::Play);

    H().Tap(kResume);
    H().StepSeconds(Scene_Play::CONTINUE_POLL + 0.05f);  // the wait looks for the press now and then
    EXPECT_FALSE(Shown(kResume));
    EXPECT_TRUE(Play().isNowPlaying());
    EXPECT_EQ(Play().playScore(), playScore);  // the same burger goes on
    H().StepSeconds(1.0f);
    EXPECT_LT(Play().TimeFraction(), 1.0f);
}

TEST_F(ContinueFlowTest, ThePlayResumesFromAPanelOfItsOwnThatLeavesTheNextLayerInSight) {
    doubles.primary->Script().finishShowsAtOnce = true;
    TimeOutToTheOffer();
    H().Tap(kWatch);
    H().StepSeconds(0.5f);
    ASSERT_TRUE(Shown(kResume));
    const auto rect = [this](std::string_view path) {
        return H().Node(path).GetComponent<engine::Widget>()->WorldBounds();
    };
    const engine::Rect panel = rect("Play/PlayRoot/Restart/Frame");
    const engine::Rect button = rect(kResume);
    EXPECT_TRUE(panel.Contains({button.x, button.y}) &&
                panel.Contains({button.x + button.w, button.y + button.h}));
    EXPECT_TRUE(Shown("Play/PlayRoot/Restart/Title"));
    for (const char* kept : {"Play/PlayRoot/View/Next/MatchTile", "Play/PlayRoot/View/Hud/TimeBar"}) {
        const engine::Rect other = rect(kept);
        const bool apart = other.y >= panel.y + panel.h || other.y + other.h <= panel.y;
        EXPECT_TRUE(apart) << kept;
    }
}

TEST_F(ContinueFlowTest, ADeclinedOfferClosesTheGameWithTheUnfinishedBurgerUncounted) {
    TimeOutToTheOffer();
    H().StepSeconds(UI_Continue::CLOSE_BUTTON_DELAY + 0.7f);  // the decline button comes and pops in
    H().Tap("Play/PlayRoot/Continue/Decline/CloseButton");
    H().StepFrames(2);
    EXPECT_TRUE(Play()._999->ActiveSelf());
    H().StepSeconds(Scene_Play::CLOSING_WAIT + 0.2f);
    EXPECT_EQ(Flow().NowMenu(), SceneName::GameOver);
    EXPECT_EQ(GM::instance()->playScore - 1, 0);
}

}  // namespace
}  // namespace bunstack::play_test
