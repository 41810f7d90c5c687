#include "play/ui_pause.hpp"

#include "flow/scene_manager.hpp"
#include "panels_fixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace bunstack::panels_test {
namespace {

using UiPauseTest = PanelsTest;
using Playing = std::vector<bool>;

TEST_F(UiPauseTest, ShowingStopsThePlayAndShowsTheScore) {
    Gm().playScore = 7;
    // The rest of the game is running too and may hold handlers of its own, so the count is
    // compared with this starting value.
    const std::size_t handlers = Backkey().Count();
    Pause().Show();
    H().StepFrames(1);
    EXPECT_TRUE(Shown(kPause));
    EXPECT_EQ(Pause()._score->Text(), "7");
    EXPECT_EQ(Play().playing, Playing{false});
    EXPECT_EQ(Backkey().Count(), handlers + 1);
    Pause().Show();  // already shown: nothing more is stopped or registered
    EXPECT_EQ(Play().playing, Playing{false});
    EXPECT_EQ(Backkey().Count(), handlers + 1);
}

TEST_F(UiPauseTest, TheResumeButtonAndTheBackKeyBothRestartThePlay) {
    struct Case {
        const char* name;
        std::function<void()> resume;
    };
    const Case cases[] = {{"button", [this] { H().Tap(kResume); }}, {"back key", [this] { H().BackKey(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one recorder, so what the first left behind has to go.
        Play().playing.clear();
        const std::size_t handlers = Backkey().Count();
        Pause().Show();
        H().StepFrames(1);
        const int clicks = Clicks();
        c.resume();
        H().StepFrames(1);
        EXPECT_FALSE(Shown(kPause));
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_EQ(Play().playing, (Playing{false, true}));
        EXPECT_EQ(Backkey().Count(), handlers);
        // An equal count could also come from some other handler being removed, so the panel's own
        // is looked for by name.
        EXPECT_FALSE(Backkey().Contains(Callback::Of<&UI_Pause::OnClick_Restart>(&Pause())));
    }
}

TEST_F(UiPauseTest, LeavingScoresOnlyAGameInPlayModePastItsFirstBurger) {
    struct Case {
        PlayMode mode;
        int playScore;
        SceneName opens;
    };
    // The border lies between scores 1 and 2: 1 goes back to Main, 2 opens GameOver. In
    // MakeMyBurger mode even 5 leads to Main.
    const Case cases[] = {{PlayMode::Play, 1, SceneName::Main},
                          {PlayMode::Play, 2, SceneName::GameOver},
                          {PlayMode::Play, 5, SceneName::GameOver},
                          {PlayMode::MakeMyBurger, 5, SceneName::Main}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playScore);
        // A case before may have ended in GameOver, so each one starts from Main again.
        Flow().LoadMenu(SceneName::Main);
        H().StepFrames(2);
        Gm().mode = c.mode;
        Gm().playScore = c.playScore;
        Pause().Show();
        H().StepFrames(1);
        H().Tap(kMain);
        H().StepFrames(3);
        EXPECT_EQ(Flow().NowMenu(), c.opens);
        // Show does nothing on a panel that is already shown, so it is hidden before the next
        // case.
        Pause().Hide();
    }
}

}  // namespace
}  // namespace bunstack::panels_test
