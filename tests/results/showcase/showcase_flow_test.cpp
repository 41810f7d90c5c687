/*
 * Drives the showcase through the two ways that reach it: a burger finished in the play scene, and
 * a replay started from the lobby. The play tests tap a burger together, let the showcase run and
 * check what the play scene does afterwards. The replay tests build on ShowcaseTest, start from a
 * stored burger and end on the replay panel, which is then closed in different ways. Waits are
 * computed with PlaybackSeconds, so they follow the scene's own timing constants.
 */
#include "play/scene/play_scene_fixture.hpp"
#include "results/scene_make_complete.hpp"
#include "results/showcase_replay.hpp"
#include "showcase_fixture.hpp"

#include <string>
#include <vector>

namespace bunstack::showcase_test {
namespace {

// The play scene hands each finished burger to the showcase and builds the
// next one only when the showcase calls back.
class ShowcaseFromPlayTest : public play_test::PlaySceneTest {};

TEST_F(ShowcaseFromPlayTest, AFinishedBurgerIsPlayedBackLayerByLayerAndThenTheNextBurgerFollows) {
    Scene_MakeComplete* showcase = Scene_MakeComplete::instance();
    ASSERT_NE(showcase, nullptr);
    EXPECT_FALSE(showcase->IsShown());
    PastIntro();
    // Copied before the taps because the model moves on to the next burger later in the test,
    // while the size and layers of this one are still needed for comparison.
    const std::vector<BurgerInfo> order(Model().burger().begin(), Model().burger().end());
    for (std::size_t k = 0; k < order.size(); ++k) TapExpected();
    H().StepSeconds(Scene_Play::BANNER_SECONDS + 0.05f);

    ASSERT_TRUE(showcase->IsShown());
    EXPECT_EQ(showcase->burger(), order);
    EXPECT_EQ(showcase->_score->Text(), "1");
    EXPECT_EQ(showcase->_new->Text(), "NEW");
    int dropped = 0;
    // The limit of 1200 frames keeps a playback that never ends from hanging the test; the check
    // after the loop then fails instead.
    for (int frame = 0; frame < 60 * 20 && showcase->IsShown(); ++frame) {
        H().StepFrames(1);
        // Keeps the highest index seen, so the later check doesn't depend on what the index holds
        // once the showcase is hidden.
        dropped = std::max(dropped, showcase->nowMatchIndex());
        if (showcase->IsShown()) {
            EXPECT_EQ(Play().playScore(), 1);  // waits for the showcase
        }
    }
    EXPECT_FALSE(showcase->IsShown());
    EXPECT_EQ(dropped, static_cast<int>(order.size()));
    EXPECT_EQ(Play().playScore(), 2);
    PastIntro();
    // The new burger starts with no layer matched, so the taps for the old one have not leaked
    // into it.
    EXPECT_EQ(Model().nowMatchIndex(), 0);
}

TEST_F(ShowcaseFromPlayTest, AFinishedCustomBurgerEndsOnItsPanelAndHomeLeavesWithTheShowcase) {
    // Four layers give bottom, cheese, vegetable and top, since the fillings are picked by k % 4
    // for k = 1 and 2.
    const Burger custom = MakeBurger(4);
    // Mode, burger and length are set before the play scene is loaded, so that it starts with the
    // custom burger already in place.
    Gm().mode = PlayMode::MakeMyBurger;
    Gm().burger = custom;
    Gm().burgerLength = 4;
    Flow().LoadMenu(SceneName::Play);
    H().StepFrames(3);
    PastIntro();
    for (std::size_t k = 0; k < custom.size(); ++k) TapExpected();
    H().StepSeconds(Scene_Play::BANNER_SECONDS + 0.05f);
    Scene_MakeComplete& showcase = *Scene_MakeComplete::instance();
    ASSERT_TRUE(showcase.IsShown());
    EXPECT_EQ(showcase.burger(), custom);
    EXPECT_EQ(showcase._new->Text(), "SPECIAL");
    EXPECT_EQ(User().myBestScore(), 4);

    // Covers the character, four layer drops, the pop and the jingle, plus a tenth of a second so
    // the panel has appeared.
    H().StepSeconds(PlaybackSeconds(4) + 0.1f);
    ASSERT_TRUE(Shown(kMyburgerEnd));
    EXPECT_FALSE(Shown(kReplayEnd));
    H().StepSeconds(5.0f);
    EXPECT_TRUE(showcase.IsShown());  // no callback: the custom burger is played once
    EXPECT_EQ(Play().playScore(), 4);

    H().Tap(std::string(kMyburgerEnd) + "/HomeButton");
    EXPECT_EQ(Flow().NowMenu(), SceneName::Main);
    H().StepFrames(3);
    EXPECT_FALSE(IsLoaded(CatalogNameOf(SceneName::MakeComplete)));
}

TEST_F(ShowcaseFromPlayTest, LeavingThePlaySceneTakesTheShowcaseWithIt) {
    Flow().LoadMenu(SceneName::Main);
    H().StepFrames(3);
    EXPECT_FALSE(IsLoaded(CatalogNameOf(SceneName::MakeComplete)));
}

// Replays over the lobby, where the showcase closes back to the menu beneath it instead of handing
// over to a next burger.
class ReplayTest : public ShowcaseTest {
protected:
    void GiveBestBurger() {
        // The score of 7 differs from the three layers on purpose: a label reading 7 must come
        // from the recorded score, not from the burger's height.
        User().SetBestScore(7);
        User().Register_BestBurger(7, MakeBurger(3));
    }

    void ReplayBestBurgerFromTheMenu() {
        GiveBestBurger();
        H().Tap(lobby_test::kMenuButton);
        H().Tap(std::string(lobby_test::kMenu) + "/BestBurgerButton");
        H().StepSeconds(0.2f);
        ASSERT_TRUE(ShowcaseShown());
    }
};

TEST_F(ReplayTest, TheMenusBestBurgerPlaysInTheShowcaseAndEndsOnTheReplayPanel) {
    ReplayBestBurgerFromTheMenu();
    EXPECT_EQ(Gm().mode, PlayMode::BestBurgerView);
    EXPECT_EQ(Showcase().burger(), MakeBurger(3));
    EXPECT_EQ(Showcase()._score->Text(), "7");
    EXPECT_EQ(RecordText(), "BEST");

    // A press on the background during the playback does nothing, and the
    // menu beneath gets none of it.
    H().Tap(kBackground);
    // Aims at the place of the menu's close button while the showcase covers it. Had the touch
    // passed through, the menu would be gone in the check below.
    H().TapAt(H().CentreOf(std::string(lobby_test::kMenu) + "/CloseButton"));
    H().StepFrames(3);
    EXPECT_TRUE(ShowcaseShown());
    EXPECT_FALSE(Shown(kReplayEnd));
    EXPECT_TRUE(Shown(lobby_test::kMenu));
    H().StepSeconds(PlaybackSeconds(3));
    EXPECT_TRUE(Shown(kReplayEnd));
}

enum class Leave { Background, BackKey, BackButton };

class ReplayLeaveTest : public ReplayTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(ReplayLeaveTest, TheReplayPanelClosesTheShowcaseAndTheMenuIsUsableAgain) {
    ReplayBestBurgerFromTheMenu();
    const std::size_t menuHandlers = Backkey().Count() - 1;  // the showcase blocks on top of the menu
    H().StepSeconds(PlaybackSeconds(3));
    ASSERT_TRUE(Shown(kReplayEnd));
    // Counted after the playback, so the difference below is the one click made by closing.
    const int sounds = Clicks();
    switch (GetParam()) {
        case Leave::Background:
            H().Press(kBackground);  // the press itself closes, before any release
            break;
        case Leave::BackKey:
            H().BackKey();
            break;
        case Leave::BackButton:
            H().Tap(kReplayBack);
            break;
    }
    EXPECT_EQ(Clicks(), sounds + 1);
    // The frames let the unloading finish before the scene and its back key handler are looked
    // for.
    H().StepFrames(3);
    EXPECT_FALSE(ShowcaseLoaded());
    EXPECT_EQ(Backkey().Count(), menuHandlers);
    EXPECT_EQ(Flow().NowMenu(), SceneName::Main);
    ASSERT_TRUE(Shown(lobby_test::kMenu));
    H().Tap(std::string(lobby_test::kMenu) + "/CloseButton");
    EXPECT_FALSE(Shown(lobby_test::kMenu));
}

INSTANTIATE_TEST_SUITE_P(Ways, ReplayLeaveTest,
                         ::testing::Values(Leave::Background, Leave::BackKey, Leave::BackButton));

TEST_F(ReplayTest, ASavedBurgerReplaysThroughTheSharedStarterWithItsHeightAsTheScore) {
    ReplayBurger saved;
    saved.character = 0;
    // Neither the stage of 99 nor any best score matches the five layers, so a score label of 5
    // shows that the height was used.
    saved.stage = 99;
    saved.burgerInfo = MakeBurger(5);
    saved.title = "Tower";
    StartShowcaseReplay(*Lobby(), PlayMode::MyBurgerView, saved);
    saved.burgerInfo.clear();  // the replay keeps its own copy
    EXPECT_EQ(Gm().mode, PlayMode::MyBurgerView);
    H().StepSeconds(0.2f);
    ASSERT_TRUE(ShowcaseShown());
    EXPECT_EQ(Showcase().burger(), MakeBurger(5));
    EXPECT_EQ(Showcase()._score->Text(), "5");
    EXPECT_EQ(RecordText(), "SPECIAL");
    H().StepSeconds(PlaybackSeconds(5));
    EXPECT_TRUE(Shown(kReplayEnd));
    H().BackKey();
    H().StepFrames(3);
    EXPECT_FALSE(ShowcaseLoaded());
}

}  // namespace
}  // namespace bunstack::showcase_test
