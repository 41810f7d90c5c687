/*
 * Tests the showcase that builds a finished burger layer by layer, in play mode, in replays and
 * for custom burgers. SetUp loads the showcase, PlayIn hands it a mode, a stage and a burger, and
 * the tests then step time and read its sprites, tweens, labels and callbacks. Time is central:
 * drops, scrolls, landings, the character and the closing fade follow one another at fixed
 * intervals, so many checks are made just before and just after a moment.
 */
#include "results/scene_make_complete.hpp"

#include "characters/character_animation_helper.hpp"
#include "core/food_names.hpp"
#include "engine/tween/tween_position.hpp"
#include "showcase_fixture.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace bunstack::showcase_test {
namespace {

constexpr float kPixel = Scene_MakeComplete::COLUMN.ONE_PIXEL_SIZE;
// How far the burger moves in one scroll: the 15 pixels of a step times the size of a pixel, which
// comes to 118.05.
constexpr float kScroll = kPixel * static_cast<float>(Scene_MakeComplete::COLUMN.MOVE_PIXEL_VIEW);

class MakeCompleteTest : public ShowcaseTest {
protected:
    void SetUp() override {
        ShowcaseTest::SetUp();
        LoadShowcase();
    }

    // Steps until the layer at index has been dropped.
    void UntilDropped(int count) {
        // Gives up after 7200 frames, so a stalled showcase fails instead of hanging. The
        // assertion below catches both a stall and a drop too many.
        for (int frame = 0; frame < 60 * 120 && Showcase().nowMatchIndex() < count; ++frame)
            H().StepFrames(1);
        ASSERT_EQ(Showcase().nowMatchIndex(), count);
    }

    // Where the burger is scrolling to (0 before any scroll).
    float BurgerTargetY() { return Showcase()._burger->GetComponent<engine::TweenPosition>()->to.y; }
};

TEST_F(MakeCompleteTest, IsHiddenUntilABurgerIsHandedOverAndThenBlocksTheBackKey) {
    EXPECT_FALSE(Showcase().IsShown());
    const std::size_t handlers = Backkey().Count();
    PlayIn(PlayMode::BestBurgerView, 4, MakeBurger(4));
    EXPECT_TRUE(Showcase().IsShown());
    EXPECT_EQ(Backkey().Count(), handlers + 1);
    H().StepSeconds(1.0f);
    H().BackKey();
    EXPECT_TRUE(ShowcaseShown());
    EXPECT_FALSE(UI_Exit::instance()->IsShown());  // the lobby's back key did not run
}

struct RecordCase {
    int best;
    int stage;
    const char* text;
    bool red;
};

class RecordLabelTest : public MakeCompleteTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordLabelTest, InPlayModeTellsARecordFromTheBestScore) {
    const RecordCase c = GetParam();
    User().SetBestScore(c.best);
    PlayIn(PlayMode::Play, c.stage, MakeBurger(3));
    EXPECT_EQ(RecordText(), c.text);
    // The colour is checked apart from the text, since both records, equalled and beaten, use the
    // record colour and only an ordinary score stays plain.
    EXPECT_EQ(Showcase()._new->color, c.red ? Showcase()._recordColor : Showcase()._plainColor);
    EXPECT_EQ(Showcase()._score->Text(), std::to_string(c.stage));
}

// Around a best of 10, a stage of 9 has no label, 10 equals it and 11 beats it. The last case is a
// first record over a best of 0.
INSTANTIATE_TEST_SUITE_P(Scores, RecordLabelTest,
                         ::testing::Values(RecordCase{10, 9, "", false}, RecordCase{10, 10, "BEST", true},
                                           RecordCase{10, 11, "NEW", true}, RecordCase{0, 1, "NEW", true}));

TEST_F(MakeCompleteTest, ReplaysAndCustomBurgersLabelTheirOwnWay) {
    // Well above the replayed 7, which shows that a replay is labelled by its mode and not by
    // comparing scores.
    User().SetBestScore(50);
    PlayIn(PlayMode::BestBurgerView, 7, MakeBurger(7));
    EXPECT_EQ(RecordText(), "BEST");
    EXPECT_EQ(Showcase()._new->color, Showcase()._recordColor);
    PlayIn(PlayMode::MyBurgerView, 5, MakeBurger(5));
    EXPECT_EQ(RecordText(), "SPECIAL");
}

TEST_F(MakeCompleteTest, ACustomBurgerStoresItsHeightAsTheCustomBestAndReportsIt) {
    // Higher than the 12 that follows, so the test proves the custom best is replaced even by a
    // lower burger.
    User().SetMyBestScore(40);
    PlayIn(PlayMode::MakeMyBurger, 12, MakeBurger(12));
    EXPECT_EQ(User().myBestScore(), 12);
    EXPECT_EQ(RecordText(), "SPECIAL");
    bool reported = false;
    // Both id and value must match, because reports to other leaderboards land in the same list.
    for (const auto& call : services->Reports(platform::ScriptedGameServices::Kind::Score))
        reported |=
            call.id == GameCenter::instance()->Id(GameCenter::Leaderboard::MyBurger) && call.value == 12;
    EXPECT_TRUE(reported);
}

TEST_F(MakeCompleteTest, AShortBurgerIsPreparedAtOnceCentredAndNeverScrolls) {
    const Burger burger = MakeBurger(6);
    int height = StackColumn::FIT_MARGIN;
    for (const BurgerInfo& layer : burger) height += layer.yPixelSize();
    // Guards the test's own premise: if the food sizes or the view change so that six layers no
    // longer fit, it stops here.
    ASSERT_LE(height, Scene_MakeComplete::COLUMN.MAX_PIXEL_VIEW);
    PlayIn(PlayMode::BestBurgerView, 6, burger);
    EXPECT_EQ(Showcase().nowBurgerViewIndex(), 6);
    // The stack is centred on the pivot, so its bottom lies half the total height, margin
    // included, below it.
    const float bottom =
        Scene_MakeComplete::COLUMN.FOR_CENTER_PIVOT - kPixel * static_cast<float>(height) / 2.0f;
    EXPECT_NEAR(Showcase().nowStackY(), bottom, 1e-3f);
    EXPECT_EQ(ShownLayers(), 0);  // prepared layers wait for their drop

    H().StepSeconds(PlaybackSeconds(6));
    EXPECT_EQ(ShownLayers(), 6);
    EXPECT_FLOAT_EQ(Showcase()._burger->position.y, 0.0f);
    // Each layer should rest on the one before, so the expected height grows by that layer's own
    // pixel size.
    float y = bottom;
    for (std::size_t k = 0; k < burger.size(); ++k) {
        const engine::Sprite& sprite = *Showcase()._stack[k];
        EXPECT_EQ(sprite.SpriteName(), FoodPictureName(burger[k], FOODVIEW_TYPE::Stack)) << k;
        EXPECT_EQ(sprite.depth, static_cast<int>(k));
        EXPECT_NEAR(sprite.GetNode().position.y, y, 1e-3f) << k;
        y += kPixel * static_cast<float>(burger[k].yPixelSize());
    }
}

// The limit has to be passed, not just reached: 23 patties make exactly 69 pixels and do not
// scroll, while the 24th makes 72 and does. In the same way 28 patties make 84 and the 29th
// scrolls again.
TEST_F(MakeCompleteTest, ATallBurgerScrollsPastSixtyNinePixelsThenEveryFifteen) {
    // 40 patties of 3 pixels: the drops that pass 69, 84, 99 and 114 pixels scroll.
    PlayIn(PlayMode::BestBurgerView, 40, Uniform(40, FOOD_TYPE::Meat));
    EXPECT_NEAR(Showcase().nowStackY(),
                Scene_MakeComplete::COLUMN.FOR_CENTER_PIVOT -
                    kPixel * Scene_MakeComplete::COLUMN.REAL_MAX_PIXEL_VIEW / 2.0f,
                1e-3f);
    // 33 patties cover 99 pixels, which is short of 101, so a 34th is prepared and brings it to
    // 102.
    EXPECT_EQ(Showcase().nowBurgerViewIndex(), 34);  // 101 pixels prepared ahead
    const struct {
        int dropped;
        int scrolls;
    } steps[] = {{23, 0}, {24, 1}, {28, 1}, {29, 2}, {33, 2}, {34, 3}, {38, 3}, {39, 4}};
    for (const auto& step : steps) {
        // A drop's scroll comes half a second later, right before the next drop.
        UntilDropped(step.dropped + 1);
        EXPECT_NEAR(BurgerTargetY(), -kScroll * static_cast<float>(step.scrolls), 1e-2f) << step.dropped;
    }
    H().StepSeconds(1.0f);
    // Four scrolls of 118.05, so the burger rests at -472.2 once the last one has finished.
    EXPECT_NEAR(Showcase()._burger->position.y, -4.0f * 118.05f, 1e-2f);
}

TEST_F(MakeCompleteTest, EveryLayerOfAVeryTallBurgerLandsWithItsOwnPictureWhereTheLastEnded) {
    const Burger burger = MakeBurger(120);
    PlayIn(PlayMode::BestBurgerView, 120, burger);
    const int ring = static_cast<int>(Showcase()._stack.size());
    float landing = Showcase().nowStackY();
    for (int k = 0; k < 120; ++k) {
        UntilDropped(k + 1);
        // Sprites are reused in a circle, so layer k sits at k modulo the number of sprites. Each
        // layer is checked right after its drop, before a later one takes over its sprite.
        const engine::Sprite& sprite = *Showcase()._stack[static_cast<std::size_t>(k % ring)];
        ASSERT_TRUE(sprite.GetNode().ActiveSelf()) << k;
        EXPECT_EQ(sprite.SpriteName(),
                  FoodPictureName(burger[static_cast<std::size_t>(k)], FOODVIEW_TYPE::Stack))
            << k;
        // The layer is still falling here, so the landing place is read from the tween's goal.
        EXPECT_NEAR(sprite.GetNode().GetComponent<engine::TweenPosition>()->to.y, landing, 1e-2f) << k;
        landing += kPixel * static_cast<float>(burger[static_cast<std::size_t>(k)].yPixelSize());
    }
}

TEST_F(MakeCompleteTest, EachLandingPlaysTheChirpAndABurstWhereTheLayerLanded) {
    PlayIn(PlayMode::BestBurgerView, 3, MakeBurger(3));
    UntilDropped(1);
    const int sounds = Clicks();
    // Long enough for the layer to land but shorter than the half second between drops, so exactly
    // one sound is due.
    H().StepSeconds(0.4f);
    EXPECT_EQ(Clicks(), sounds + 1);
    const engine::Node& burst = *Showcase()._effect[0];
    EXPECT_TRUE(burst.ActiveSelf());
    EXPECT_NEAR(burst.position.y, Showcase()._stack[0]->GetNode().position.y, 1e-3f);
}

TEST_F(MakeCompleteTest, InPlayModeItFadesCallsBackOnceAndHides) {
    flow_test::Handlers& handlers = AddHandlers();
    User().SetBestScore(20);
    PlayIn(PlayMode::Play, 5, MakeBurger(5), handlers.OfA());
    // Stops a tenth of a second before the end; the next step goes a tenth past it.
    H().StepSeconds(PlaybackSeconds(5) + Scene_MakeComplete::PLAY_END_SECONDS - 0.1f);
    EXPECT_EQ(handlers.a, 0);
    EXPECT_TRUE(Showcase().IsShown());
    H().StepSeconds(0.2f);
    EXPECT_EQ(handlers.a, 1);
    EXPECT_FALSE(Showcase().IsShown());
    EXPECT_FALSE(Showcase()._character->GetNode().ActiveSelf());
    EXPECT_FALSE(Backkey().Contains(Callback::Of<&Scene_MakeComplete::OnClick_Blocking>(&Showcase())));
    // Extra time after the end, to catch a callback that would run a second time.
    H().StepSeconds(5.0f);
    EXPECT_EQ(handlers.a, 1);
}

TEST_F(MakeCompleteTest, TheCharacterShowsPausesDuringTheDropsAndRunsAgainAtAReplaysEnd) {
    PlayIn(PlayMode::BestBurgerView, 3, MakeBurger(3));
    CharacterAnimationHelper& character = *Showcase()._character;
    H().StepFrames(1);
    EXPECT_TRUE(character.GetNode().ActiveSelf());
    EXPECT_FALSE(character.Enabled());
    H().StepSeconds(Scene_MakeComplete::CHARACTER_SHOW_SECONDS + 0.05f);
    EXPECT_TRUE(character.Enabled());
    H().StepSeconds(Scene_MakeComplete::CHARACTER_RUN_SECONDS);
    EXPECT_FALSE(character.Enabled());
    // Takes away the time already spent, so the clock ends up just past the last drop, when the
    // replay's end appears.
    H().StepSeconds(PlaybackSeconds(3) - Scene_MakeComplete::CHARACTER_SHOW_SECONDS -
                    Scene_MakeComplete::CHARACTER_RUN_SECONDS);
    EXPECT_TRUE(Shown(kReplayEnd));
    H().StepSeconds(Scene_MakeComplete::CHARACTER_SHOW_SECONDS + 0.05f);
    EXPECT_TRUE(character.Enabled());
}

struct SkipCase {
    int best;
    int stage;
    bool offered;
};

class SkipGuideTest : public MakeCompleteTest, public ::testing::WithParamInterface<SkipCase> {};

// The guide needs a stage of exactly 3 and a best below 3: stages 2 and 4 are not offered it, and
// neither is a best of 3.
TEST_P(SkipGuideTest, IsOfferedAfterTheThirdBurgerOnlyWhileTheBestIsBelowThree) {
    const SkipCase c = GetParam();
    flow_test::Handlers& handlers = AddHandlers();
    User().SetBestScore(c.best);
    PlayIn(PlayMode::Play, c.stage, MakeBurger(3), handlers.OfA());
    H().StepSeconds(PlaybackSeconds(3) + 0.1f);
    EXPECT_EQ(UI_Popup::instance()->IsShown(POPUP_TYPE::TextWithOkButton), c.offered);
    H().StepSeconds(Scene_MakeComplete::PLAY_END_SECONDS);
    // An open guide holds back the callback; without one, the showcase has ended by now.
    EXPECT_EQ(handlers.a, c.offered ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Scores, SkipGuideTest,
                         ::testing::Values(SkipCase{2, 3, true}, SkipCase{0, 3, true}, SkipCase{3, 3, false},
                                           SkipCase{2, 2, false}, SkipCase{2, 4, false}));

class SkipAnswerTest : public MakeCompleteTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SkipAnswerTest, TheSkipGuideHoldsTheShowcaseUntilAnsweredAndOkSkipsLaterShowcases) {
    const bool ok = GetParam();
    flow_test::Handlers& handlers = AddHandlers();
    User().SetBestScore(2);
    PlayIn(PlayMode::Play, 3, MakeBurger(3), handlers.OfA());
    // Far longer than the normal ending, so only the unanswered popup can be keeping the showcase
    // open.
    H().StepSeconds(PlaybackSeconds(3) + 30.0f);
    UI_Popup& popup = *UI_Popup::instance();
    ASSERT_TRUE(popup.IsShown(POPUP_TYPE::TextWithOkButton));
    EXPECT_EQ(handlers.a, 0);
    EXPECT_TRUE(Showcase().IsShown());
    EXPECT_FALSE(Showcase().skipPopupClosed());
    if (ok)
        popup.OnClick_OpenWithOkButton();
    else
        popup.OnClick_Close();
    EXPECT_TRUE(Showcase().skipPopupClosed());
    EXPECT_FALSE(popup.IsShown(POPUP_TYPE::TextWithOkButton));
    EXPECT_EQ(User().isMakeCompleteSkip(), ok);
    // The closing time starts with the answer, not with the last drop.
    H().StepSeconds(Scene_MakeComplete::PLAY_END_SECONDS + 0.2f);
    EXPECT_EQ(handlers.a, 1);
    EXPECT_FALSE(Showcase().IsShown());
}

INSTANTIATE_TEST_SUITE_P(Answers, SkipAnswerTest, ::testing::Bool());

TEST_F(MakeCompleteTest, TheHomeButtonOpensTheLobby) {
    // Moves away from the lobby first; otherwise the menu could already be Main and the last check
    // would prove nothing.
    Flow().LoadMenu(SceneName::MakeMyBurger);
    H().StepFrames(2);
    PlayIn(PlayMode::BestBurgerView, 3, MakeBurger(3));
    const int sounds = Clicks();
    H().Tap(std::string(kScreen) + "/HomeButton");
    EXPECT_EQ(Clicks(), sounds + 1);
    EXPECT_EQ(Flow().NowMenu(), SceneName::Main);
}

}  // namespace
}  // namespace bunstack::showcase_test
