#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "play/continue_view.hpp"
#include "play/scene/play_scene_fixture.hpp"
#include "play/showcase_view.hpp"

#include <vector>

namespace bunstack::play_test {
namespace {

// A continue panel that answers at once.
class AnsweringContinue : public engine::Component, public ContinueView {
public:
    bool answer = true;
    int offers = 0;
    void Continue(ContinueCallback callback) override {
        ++offers;
        callback(answer);
    }
};

// A showcase that keeps what it was asked to play.
class RecordingShowcase : public engine::Component, public ShowcaseView {
public:
    int stage = -1;
    std::vector<BurgerInfo> burger;
    Callback finished;
    void Play(int stage_, int burgerLength, std::span<const BurgerInfo> burger_, int /*character*/,
              Callback callback) override {
        stage = stage_;
        burger.assign(burger_.begin(), burger_.begin() + burgerLength);
        finished = callback;
    }
};

class PlaySeamsTest : public PlaySceneTest {
protected:
    // Puts a stand-in where the play scene looks for its continue panel.
    AnsweringContinue& StandInContinue() {
        engine::Node& node = Play()._uiContinue->Parent()->AddChild("StandInContinue");
        Play()._uiContinue = &node;
        return node.AddComponent<AnsweringContinue>();
    }

    // Runs the clock out and through the ending's shake to the continue offer.
    void RunOutOfTime() {
        H().StepSeconds(Play().NowTime() + 0.05f);
        ASSERT_FALSE(Play().isNowPlaying());
        H().StepSeconds(Scene_Play::ENDING_WAIT + Scene_Play::ENDING_AFTER_SHAKE + 0.1f);
    }
};

TEST_F(PlaySeamsTest, AnAcceptedContinueRefillsTheBarAndWaitsForTheResumeButton) {
    auto& panel = StandInContinue();
    PastIntro();
    const int wrong = WrongTile();
    H().Tap(TilePath(wrong));
    ASSERT_EQ(Play().failedTileIndex, wrong);
    const int layer = Model().nowMatchIndex();

    RunOutOfTime();
    EXPECT_EQ(panel.offers, 1);
    EXPECT_TRUE(Play()._uiRestart->ActiveSelf());
    EXPECT_FALSE(Play()._timeout->ActiveSelf());
    EXPECT_FLOAT_EQ(Play().NowTime(), Play().mMaxTime());

    // Until resumed the bar stands still and the board ignores presses.
    Play().OnClick_Tile(TileView(Model().matchTileIndex()));
    H().StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Play().NowTime(), Play().mMaxTime());
    EXPECT_EQ(Model().nowMatchIndex(), layer);

    H().Tap("Play/PlayRoot/Restart/ResumeButton");
    H().StepSeconds(Scene_Play::CONTINUE_POLL + 0.05f);
    EXPECT_TRUE(Play().isNowPlaying());
    EXPECT_FALSE(Play()._uiRestart->ActiveSelf());
    EXPECT_EQ(Play().failedTileIndex, -1);
    EXPECT_TRUE(TileView(wrong)._button->IsEnabled());
    EXPECT_EQ(Model().nowMatchIndex(), layer);  // the burger goes on where it stopped

    // Every later time-out offers the continue again.
    RunOutOfTime();
    EXPECT_EQ(panel.offers, 2);
}

TEST_F(PlaySeamsTest, ADeclinedContinueClosesTheGame) {
    auto& panel = StandInContinue();
    panel.answer = false;
    PastIntro();
    RunOutOfTime();
    EXPECT_EQ(panel.offers, 1);
    EXPECT_TRUE(Play()._999->ActiveSelf());
    EXPECT_FALSE(Play()._uiRestart->ActiveSelf());
    H().StepSeconds(Scene_Play::CLOSING_WAIT + 0.1f);
    EXPECT_EQ(Flow().NowMenu(), SceneName::GameOver);
}

TEST_F(PlaySeamsTest, AFinishedBurgerIsPlayedBackBeforeTheNextUnlessTheShowcaseIsSkipped) {
    auto& showcase = Play().GetNode().AddComponent<RecordingShowcase>();
    PastIntro();
    const std::vector<BurgerInfo> order(Model().burger().begin(), Model().burger().end());
    for (std::size_t k = 0; k < order.size(); ++k) TapExpected();
    H().StepSeconds(Scene_Play::BANNER_SECONDS + 0.05f);
    EXPECT_EQ(showcase.stage, 1);
    EXPECT_EQ(showcase.burger, order);
    EXPECT_EQ(Play().playScore(), 1);  // waiting for the showcase

    showcase.finished();
    EXPECT_EQ(Play().playScore(), 2);
    PastIntro();

    UserData::instance()->SetIsMakeCompleteSkip(true);
    showcase.stage = -1;
    while (Play().isNowPlaying()) TapExpected();
    H().StepSeconds(Scene_Play::BANNER_SECONDS + 0.05f);
    EXPECT_EQ(showcase.stage, -1);
    EXPECT_EQ(Play().playScore(), 3);
}

}  // namespace
}  // namespace bunstack::play_test
