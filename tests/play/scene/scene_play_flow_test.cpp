/*
 * Plays the scene through its whole course: intro, matches, misses, the caution on the time bar,
 * the time-out, the game clear and the way out. The fixture opens the scene, PastIntro() waits
 * until presses count, and stepped frames then move time, tweens and scene changes along. Results
 * are read from the scene, its model and the GM and UserData singletons, so coins are compared
 * with the amount held beforehand. Tests of the last burger set the score directly instead of
 * playing up to it.
 */
#include "engine/tween/tween_color.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "play/burger_stack.hpp"
#include "play/common_camera.hpp"
#include "play/scene/play_scene_fixture.hpp"
#include "play/ui_continue.hpp"

#include <algorithm>
#include <cmath>

namespace bunstack::play_test {
namespace {

TEST_F(PlaySceneTest, IntroShowsTheBurgerNumberBeforePressesCount) {
    EXPECT_EQ(Play().playScore(), 1);
    EXPECT_EQ(Play().burgerLength(), Tables().GetBurgerLength(1));
    EXPECT_FALSE(Play().isNowPlaying());
    EXPECT_FLOAT_EQ(Play().NowTime(), Tables().GetMaxTime(1));

    // Nothing runs during the intro: a press is ignored and the bar stays full.
    const int expected = Model().matchTileIndex();
    // This is the right tile, so only the intro can be the reason that the match index stays at 0.
    H().Tap(TilePath(expected));
    EXPECT_EQ(Model().nowMatchIndex(), 0);

    H().StepSeconds(Scene_Play::INTRO_WAIT + 0.1f);
    ASSERT_TRUE(Play()._startStackScore->GetNode().ActiveInHierarchy());
    EXPECT_EQ(Play()._startStackScore->Text(), "1");
    EXPECT_EQ(Play()._stageCount->Text(), "1");
    PastIntro();
    EXPECT_FALSE(Play()._startStackScore->GetNode().ActiveSelf());
    // The first burger points the tutorial hand at the expected tile.
    EXPECT_TRUE(H().Exists("Play/PlayRoot/View/Board/TutoHand"));
    EXPECT_TRUE(H().Node("Play/PlayRoot/View/Board/TutoHand").ActiveSelf());
}

TEST_F(PlaySceneTest, MatchesStackTheBurgerPayTheCoinsAndStartTheNext) {
    PastIntro();
    const int coinsBefore = UserData::instance()->coin();
    // A copy, so that the checks further down do not depend on what the model holds by then.
    const std::vector<BurgerInfo> order(Model().burger().begin(), Model().burger().end());
    ASSERT_EQ(order.size(), 3u);

    TapExpected();
    EXPECT_EQ(Model().nowMatchIndex(), 1);
    // With one layer down, the sum is the height of that layer alone.
    EXPECT_EQ(Play()._nowStack->nowSumPixelCount(), order[0].yPixelSize());
    // The ingredient is in the food book now.
    EXPECT_TRUE(UserData::instance()
                    ->foodbook()[static_cast<std::size_t>(order[0].type)]
                    .isUnlocked[static_cast<std::size_t>(order[0].index)]);

    TapExpected();
    TapExpected();
    EXPECT_FALSE(Play().isNowPlaying());
    const int pay = Tables().GetCoin_Stage(1);
    // The pay is booked with the last match, before the banner has run; the final check of this
    // test shows that starting the next burger does not pay again.
    EXPECT_EQ(UserData::instance()->coin(), coinsBefore + pay);
    engine::Node& banner = Play()._getCoin->GetNode();
    EXPECT_TRUE(banner.ActiveSelf());
    // The bracketed part is a colour tag within the label's text, so a pay of 5 would read "coin
    // [FFE13F]5".
    EXPECT_EQ(banner.Children().front()->GetComponent<engine::Label>()->Text(),
              "coin [FFE13F]" + std::to_string(pay));

    H().StepSeconds(Scene_Play::BANNER_SECONDS + 0.05f);
    EXPECT_FALSE(banner.ActiveSelf());
    EXPECT_EQ(GM::instance()->burger, order);
    EXPECT_EQ(GM::instance()->burgerLength, 3);
    // The showcase plays the burger back; the next burger follows when it is done.
    EXPECT_EQ(Play().playScore(), 1);
    // The showcase has no fixed length here, so the loop watches the score and gives up after 1200
    // frames.
    for (int frame = 0; frame < 60 * 20 && Play().playScore() == 1; ++frame) H().StepFrames(1);
    EXPECT_EQ(Play().playScore(), 2);
    EXPECT_EQ(Play().burgerLength(), Tables().GetBurgerLength(2));
    EXPECT_EQ(Model().nowMatchIndex(), 0);
    EXPECT_FLOAT_EQ(Play().NowTime(), Tables().GetMaxTime(2));
    PastIntro();
    EXPECT_FALSE(H().Node("Play/PlayRoot/View/Board/TutoHand").ActiveSelf());
    EXPECT_EQ(UserData::instance()->coin(), coinsBefore + pay);
}

TEST_F(PlaySceneTest, AMissCostsTimeShakesAndFailsTheTileUntilTheNextAdvance) {
    PastIntro();
    const int wrong = WrongTile();
    // WrongTile() returns -1 when it finds none, and the casts to size_t below would turn that
    // into a huge index.
    ASSERT_GE(wrong, 0);
    const float before = Play().NowTime();
    H().Press(TilePath(wrong));
    const float penalty = Tables().GetMissMinusTime(1);
    // Press lets one frame pass, so one frame of ordinary drain comes on top of the penalty.
    EXPECT_NEAR(Play().NowTime(), before - penalty - test::Harness::kFrameSeconds, 1e-3f);
    EXPECT_EQ(Play().failedTileIndex, wrong);
    EXPECT_EQ(Model().tiles()[static_cast<std::size_t>(wrong)].State(), TileState::Failed);
    EXPECT_FALSE(TileView(wrong)._button->IsEnabled());
    EXPECT_EQ(TileView(wrong).PictureColor(), Play()._matchFailColor);
    H().Release(TilePath(wrong));

    // The camera jumps within the shake's radius and comes back to rest.
    CommonCamera& camera = *CommonCamera::instance();
    // A single frame may happen to show no offset, so one displaced frame out of the 20 is enough.
    bool moved = false;
    for (int frame = 0; frame < 20; ++frame) {
        H().StepFrames(1);
        const engine::Vec2 offset = camera.Offset();
        EXPECT_LE(std::hypot(offset.x, offset.y), Scene_Play::MISS_SHAKE_POWER + 1e-4f);
        moved = moved || offset.x != 0.0f || offset.y != 0.0f;
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(camera.IsShaking());
    EXPECT_EQ(camera.Offset().x, 0.0f);
    EXPECT_EQ(camera.Offset().y, 0.0f);

    // A failed tile takes no further toll.
    const float afterMiss = Play().NowTime();
    H().Tap(TilePath(wrong));
    // A tap is a press and a release, one frame each: two frames of drain and no second penalty.
    EXPECT_NEAR(Play().NowTime(), afterMiss - 2.0f * test::Harness::kFrameSeconds, 1e-3f);

    TapExpected();
    EXPECT_EQ(Model().nowMatchIndex(), 1);
    const TileState now = Model().tiles()[static_cast<std::size_t>(wrong)].State();
    EXPECT_NE(now, TileState::Failed);
    // The advance may leave the tile in a state other than Ready, and the button is only expected
    // to work again when it is Ready.
    if (now == TileState::Ready) {
        EXPECT_TRUE(TileView(wrong)._button->IsEnabled());
    }
}

TEST_F(PlaySceneTest, APressOnTheSameLayerInTheFrameOfAMatchIsDropped) {
    PastIntro();
    TapExpected();
    TapExpected();
    ASSERT_EQ(Model().nowMatchIndex(), 2);  // the top bun, the last layer
    const int coinsBefore = UserData::instance()->coin();
    UI_Tile& expected = TileView(Model().matchTileIndex());
    // Picked before the presses, because WrongTile() compares the tiles with the layer being asked
    // for at that moment.
    const int wrong = WrongTile();
    const float before = Play().NowTime();

    // The handler is called directly because H().Tap would let frames pass between the presses.
    // The first call completes the burger; the repeat must not pay again, and the wrong tile must
    // not count as a miss.
    Play().OnClick_Tile(expected);
    Play().OnClick_Tile(expected);
    Play().OnClick_Tile(TileView(wrong));
    H().StepFrames(1);

    EXPECT_EQ(UserData::instance()->coin(), coinsBefore + Tables().GetCoin_Stage(1));
    EXPECT_EQ(Play().failedTileIndex, -1);
    // Only a lower bound, as a match may add time: one frame of drain is allowed, while a miss
    // penalty would go below it.
    EXPECT_GE(Play().NowTime(), before - test::Harness::kFrameSeconds - 1e-4f);
    H().StepSeconds(Scene_Play::BANNER_SECONDS + 0.1f);
    for (int frame = 0; frame < 60 * 20 && Play().playScore() == 1; ++frame)
        H().StepFrames(1);  // the showcase
    EXPECT_EQ(Play().playScore(), 2);
    EXPECT_EQ(UserData::instance()->coin(), coinsBefore + Tables().GetCoin_Stage(1));
}

TEST_F(PlaySceneTest, CautionFlashesWhenTimeIsShortAndStopsWhenAMatchLiftsIt) {
    PastIntro();
    const float max = Play().mMaxTime();
    engine::TweenColor& bar = *Play()._bar;
    // Stops 0.1 s short of the line, and the next step ends 0.1 s past it. With a made-up bar of
    // 10 s and a line at 0.3, that is 6.9 s gone and 3.1 s left, then 2.9 s left.
    H().StepSeconds(max * (1.0f - Scene_Play::CAUTION_FRACTION) - 0.1f);
    EXPECT_FALSE(bar.IsPlaying());
    H().StepSeconds(0.2f);
    EXPECT_LE(Play().TimeFraction(), Scene_Play::CAUTION_FRACTION);
    EXPECT_TRUE(bar.IsPlaying());
    // Caution and miss flash share this tween, so its target colour tells which of them is
    // running.
    EXPECT_EQ(bar.to, Play()._barCautionColor);

    // Matches bring the bar back above the line (the last layer is kept, so the burger goes on).
    while (Play().TimeFraction() <= Scene_Play::CAUTION_FRACTION &&
           Model().nowMatchIndex() < Model().burgerLength() - 2)
        TapExpected();
    // The loop can also end because the layers run out: with three layers it taps at most once, as
    // index 1 is no longer below 3 - 2. This makes sure that the time really rose.
    ASSERT_GT(Play().TimeFraction(), Scene_Play::CAUTION_FRACTION);
    H().StepFrames(1);
    EXPECT_FALSE(bar.IsPlaying());
    EXPECT_EQ(bar.GetNode().GetComponent<engine::Sprite>()->color, engine::Color{});
}

// Switching the caution off takes only the caution look away: a miss flash
// running on the bar plays to its end and leaves the bar white.
TEST_F(PlaySceneTest, AMatchThatEndsTheCautionLetsARunningMissFlashPlayOut) {
    PastIntro();
    engine::TweenColor& bar = *Play()._bar;
    const engine::Sprite& picture = *bar.GetNode().GetComponent<engine::Sprite>();
    H().StepSeconds(Play().mMaxTime() * (1.0f - Scene_Play::CAUTION_FRACTION) + 0.05f);
    ASSERT_EQ(bar.to, Play()._barCautionColor);

    // A miss (the bar flashes), then matches that lift the bar well above the line.
    const int wrong = WrongTile();
    H().Press(TilePath(wrong));
    H().Release(TilePath(wrong));
    // Two matches out of three layers lift the bar without finishing the burger, which would stop
    // the play.
    TapExpected();
    TapExpected();
    // The margin of 0.05 keeps the drain of the following frames from bringing the caution
    // straight back.
    ASSERT_GT(Play().TimeFraction(), Scene_Play::CAUTION_FRACTION + 0.05f);
    H().StepFrames(1);
    EXPECT_EQ(bar.to, Play()._barMissColor);
    EXPECT_NE(picture.color, engine::Color{}) << "the flash is still on the bar";

    // The flash began some frames ago, so its full hold and fade from here is more than enough to
    // see it end.
    H().StepSeconds(Scene_Play::MISS_FLASH_HOLD + Scene_Play::MISS_FLASH_OUT);
    EXPECT_FALSE(bar.IsPlaying());
    EXPECT_EQ(picture.color, engine::Color{});
    // One more frame gives the scene's update a chance to start the caution again if it still
    // thought it was on.
    H().StepFrames(1);
    EXPECT_FALSE(bar.IsPlaying()) << "the caution stays off";
}

TEST_F(PlaySceneTest, TimeOutWithTheContinueOfferLeftToRunOutOpensTheGameOverScreen) {
    PastIntro();
    H().StepSeconds(Play().mMaxTime() + 0.05f);
    EXPECT_FALSE(Play().isNowPlaying());
    EXPECT_TRUE(Play()._timeout->ActiveSelf());
    EXPECT_LE(Play().TimeFraction(), 0.0f);

    H().StepSeconds(Scene_Play::ENDING_WAIT + 0.05f);
    EXPECT_TRUE(CommonCamera::instance()->IsShaking());
    H().StepSeconds(Scene_Play::ENDING_AFTER_SHAKE + 0.1f);
    EXPECT_TRUE(Play()._uiContinue->ActiveSelf());
    // The offer runs out unanswered: the closing overlay, then the hand-over.
    H().StepSeconds(UI_Continue::mMaxContinueTime + 0.1f);
    EXPECT_TRUE(Play()._999->ActiveSelf());
    H().StepSeconds(Scene_Play::CLOSING_WAIT + 0.1f);
    EXPECT_EQ(Flow().NowMenu(), SceneName::GameOver);
    // The menu already names the new scene, but the old one is given two more frames to unload.
    H().StepFrames(2);
    EXPECT_FALSE(IsLoaded(CatalogNameOf(SceneName::Play)));
    // The game over screen scores playScore - 1: nothing finished.
    EXPECT_EQ(GM::instance()->playScore, 1);
}

TEST_F(PlaySceneTest, TimeOutDuringTheLastBurgerScoresOneLessThanClearingIt) {
    PastIntro();
    // Only the score changes; the board and its order are still those of the first burger. The
    // time-out leaves the score at 999, which counts as 998 finished.
    Play().SetPlayScore(HardData::maxScore);
    H().StepSeconds(Play().mMaxTime() + 2.5f);
    EXPECT_FALSE(Play()._gameClear->ActiveSelf());
    EXPECT_EQ(GM::instance()->playScore, HardData::maxScore);  // scores 998
}

TEST_F(PlaySceneTest, ClearingTheLastBurgerShowsTheGameClearAndScoresEveryBurger) {
    PastIntro();
    Play().SetPlayScore(HardData::maxScore);
    // Puts the scene in the state a finished burger leaves behind, then calls the completion step
    // by hand. Going past the last burger raises the score to 1000, which counts as 999.
    Play().SetIsNowPlaying(false);
    Play().Scene_MakeComplete_Callback();
    H().StepFrames(2);
    engine::Node& clear = *Play()._gameClear;
    ASSERT_TRUE(clear.ActiveSelf());
    EXPECT_FALSE(clear.Children().front()->ActiveSelf());
    H().StepSeconds(Scene_Play::GAME_CLEAR_CHILD_WAIT + 0.05f);
    EXPECT_TRUE(clear.Children().front()->ActiveSelf());

    H().Tap("Play/PlayRoot/GameClear/LeaveButton");
    EXPECT_TRUE(Play()._999->ActiveSelf());
    H().StepSeconds(Scene_Play::CLOSING_WAIT + 0.1f);
    EXPECT_EQ(GM::instance()->playScore, HardData::maxScore + 1);  // scores 999
    EXPECT_EQ(Flow().NowMenu(), SceneName::GameOver);
}

TEST_F(PlaySceneTest, TheBackKeyGoesToThePauseButtonWhileThePlaySceneIsOpen) {
    // The lookup builds a fresh callback from the same method and object, so it is found by what
    // it calls. Play() needs the scene open, which is why this comes before the change of menu.
    EXPECT_TRUE(Backkey().Contains(Callback::Of<&Scene_Play::OnClick_Pause>(&Play())));
    Flow().LoadMenu(SceneName::Main);
    H().StepFrames(2);
    EXPECT_EQ(Scene_Play::instance(), nullptr);
}

}  // namespace
}  // namespace bunstack::play_test
