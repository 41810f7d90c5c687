// A saved burger replayed from the list, and the two ways back to the list:
// the back key and a press on the showcase's background, both only once the
// replay's end panel is up.

#include "list_fixture.hpp"

namespace bunstack::list_test {
namespace {

constexpr engine::Vec2 kBackground{330.0f, 200.0f};  // clear of the burger and the end panel

class ReplayFromListTest : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        Save(2);
        OpenList();
        H().Tap(RowPath(1));
        H().StepFrames(3);
        ASSERT_NE(Scene_MakeComplete::instance(), nullptr);
    }

    bool EndPanelShown() {
        Scene_MakeComplete* showcase = Scene_MakeComplete::instance();
        return showcase && showcase->_replayEnd && showcase->_replayEnd->ActiveInHierarchy();
    }

    void PlayToTheEnd() {
        for (int i = 0; i < 300 && !EndPanelShown(); ++i) H().StepSeconds(0.1f);
        ASSERT_TRUE(EndPanelShown());
    }

    // The showcase is gone and the list takes taps again.
    void ExpectBackAtTheList() {
        H().StepFrames(2);
        EXPECT_FALSE(ShowcaseLoaded());
        EXPECT_TRUE(Shown(kList));
        H().Tap(RowPath(0));
        H().StepFrames(1);
        EXPECT_TRUE(Saved()[0].isReplayed);
        EXPECT_TRUE(ShowcaseLoaded());
    }
};

TEST_F(ReplayFromListTest, TheShowcasePlaysTheSavedBurgerInItsViewingMode) {
    EXPECT_EQ(Gm().mode, PlayMode::MyBurgerView);
    const Scene_MakeComplete& showcase = *Scene_MakeComplete::instance();
    EXPECT_EQ(std::vector<BurgerInfo>(showcase.burger().begin(), showcase.burger().end()),
              Saved()[1].burgerInfo);
    EXPECT_EQ(showcase.burgerLength(), 4);
}

TEST_F(ReplayFromListTest, TheBackKeyWaitsForTheEndPanelThenClosesTheReplay) {
    H().BackKey();  // swallowed while the burger is played
    EXPECT_TRUE(ShowcaseLoaded());
    EXPECT_TRUE(Shown(kList));
    PlayToTheEnd();
    H().BackKey();
    ExpectBackAtTheList();
}

TEST_F(ReplayFromListTest, ABackgroundPressWaitsForTheEndPanelThenClosesTheReplay) {
    H().TapAt(kBackground);
    H().StepFrames(2);
    EXPECT_TRUE(ShowcaseLoaded());
    PlayToTheEnd();
    H().TapAt(kBackground);
    ExpectBackAtTheList();
}

TEST_F(ReplayFromListTest, AfterTheReplayTheBackKeyClosesTheList) {
    PlayToTheEnd();
    H().BackKey();
    H().StepFrames(2);
    H().BackKey();
    EXPECT_FALSE(Shown(kList));
    EXPECT_TRUE(Shown("Lobby/Screen/Menu"));
}

}  // namespace
}  // namespace bunstack::list_test
