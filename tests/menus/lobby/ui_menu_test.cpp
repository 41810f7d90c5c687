/*
 * Opens the lobby's menu and checks its buttons, badges, back key handling and the replay of the
 * best burger. Taps go through the real nodes, so click counts and scene changes come from the
 * same path a player takes. The replay is the longest path: the tap marks the burger as replayed,
 * sets the mode and the interstitial flag, loads the showcase over the lobby, then offers it the
 * burger until it accepts.
 */
#include "menus/ui_menu.hpp"

#include "data/hard_data.hpp"
#include "lobby_fixture.hpp"
#include "menus/ui_popup.hpp"

#include <string>
#include <vector>

namespace bunstack::lobby_test {
namespace {

const std::string kBestBurger = std::string(kMenu) + "/BestBurgerButton";

class MenuTest : public LobbyTest {
protected:
    void OpenMenu() {
        // The failed ASSERT below would leave only this helper and not the test that called it.
        H().Tap(kMenuButton);
        ASSERT_TRUE(Shown(kMenu));
    }
    Callback OfClose() { return Callback::Of<&UI_Menu::OnClick_Close>(&Menu()); }
    std::string In(const char* button) const { return std::string(kMenu) + "/" + button; }

    // A best burger from an earlier game, not yet replayed.
    void GiveBestBurger() {
        User().SetBestScore(7);
        // The replay test expects the stage 7 and these three foods back, so changing them here
        // means changing it too.
        User().Register_BestBurger(7, {{FOOD_TYPE::Bottom, 0}, {FOOD_TYPE::Meat, 1}, {FOOD_TYPE::Top, 0}});
    }
};

TEST_F(MenuTest, OpensFromTheLobbyAndClosesWithItsButton) {
    const int clicks = Clicks();
    OpenMenu();
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_TRUE(Backkey().Contains(OfClose()));
    H().Tap(In("CloseButton"));
    EXPECT_FALSE(Shown(kMenu));
    EXPECT_EQ(Clicks(), clicks + 2);
    EXPECT_FALSE(Backkey().Contains(OfClose()));
    // Only the quit confirmation is left, so the menu took away its own entry and nothing else.
    EXPECT_EQ(Backkey().Count(), 1U);
}

TEST_F(MenuTest, TheBackKeyClosesTheMenuWithAClickAndThenReachesTheQuitConfirmation) {
    OpenMenu();
    const int clicks = Clicks();
    H().BackKey();
    EXPECT_FALSE(Shown(kMenu));
    EXPECT_EQ(Clicks(), clicks + 1);
    // The menu's entry lies above the quit confirmation, so the first press is used up by the menu
    // and only the second gets through.
    H().BackKey();
    EXPECT_TRUE(UI_Exit::instance()->IsShown());
}

TEST_F(MenuTest, TheLobbyHasEveryPanelSoEveryButtonShowsEvenlySpaced) {
    OpenMenu();
    const char* const buttons[] = {"BestBurgerButton",  "MyBurgerButton",  "FoodBookButton",
                                   "LeaderBoardButton", "AchivmentButton", "SettingButton"};
    for (const char* shown : buttons) EXPECT_TRUE(Shown(In(shown))) << shown;  // the lobby has every panel
    // The gap of the first pair is the measure for the rest: if it is 80, each later pair must be
    // 80 apart as well.
    const float apart = H().Node(In(buttons[0])).position.y - H().Node(In(buttons[1])).position.y;
    // Starts at 1 because pair 0 and 1 set the measure, and stops at pair 4 and 5 so that i + 1
    // stays inside the six buttons.
    for (std::size_t i = 1; i + 1 < std::size(buttons); ++i)
        EXPECT_FLOAT_EQ(H().Node(In(buttons[i])).position.y - H().Node(In(buttons[i + 1])).position.y, apart)
            << buttons[i];
}

TEST_F(MenuTest, TheBadgesFollowTheProfile) {
    struct Case {
        const char* what;
        void (*set)(UserData&);
        // A pointer to member, so a row can name the badge it should light before any menu exists.
        engine::Ref<engine::Node> UI_Menu::*badge;
    };
    const Case cases[] = {
        {"best burger", [](UserData& u) { u.replayBestBurger().isReplayed = false; },
         &UI_Menu::_newBestBurger},
        {"saved burger", [](UserData& u) { u.SetNew_MyBurger(true); }, &UI_Menu::_newMyBurger},
        {"food book", [](UserData& u) { u.SetNew_FoodBook(true); }, &UI_Menu::_newFoodBook},
        {"skip switch",
         [](UserData& u) {
             u.SetBestScore(3);
             u.SetClicked_Skip(false);
         },
         &UI_Menu::_newSkip},
    };
    OpenMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Causes from earlier rows stay switched on, so a badge that is still off here also shows
        // that they do not light it.
        Menu().RefreshView();
        EXPECT_FALSE((Menu().*c.badge)->ActiveSelf());
        c.set(User());
        Menu().RefreshView();
        EXPECT_TRUE((Menu().*c.badge)->ActiveSelf());
    }
}

TEST_F(MenuTest, WithoutABestScoreTheBestBurgerButtonDoesNothingAtAll) {
    OpenMenu();
    EXPECT_FALSE(Menu()._newBestBurger->ActiveSelf());
    // Read after opening the menu. The tap must not even click, unlike the locked editor, which
    // clicks and explains itself.
    const int clicks = Clicks();
    H().Tap(kBestBurger);
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_EQ(Gm().mode, PlayMode::Main);
    EXPECT_FALSE(Gm().isMainAdsPopup);
    EXPECT_FALSE(IsLoaded(CatalogNameOf(SceneName::MakeComplete)));
}

TEST_F(MenuTest, TheBestBurgerReplayWaitsForTheShowcaseAndHandsItTheBurger) {
    GiveBestBurger();
    std::vector<ReplayBurger> played;
    int asked = 0;
    // Takes the showcase's place and refuses twice, so the burger arrives only if the menu keeps
    // asking. It holds this test's locals by reference and must not be called once the test body
    // has ended.
    Menu()._showcasePlay = [&](const ReplayBurger& burger) {
        if (++asked < 3) return false;  // still loading
        played.push_back(burger);
        return true;
    };
    OpenMenu();
    EXPECT_TRUE(Menu()._newBestBurger->ActiveSelf());
    const int clicks = Clicks();
    H().Tap(kBestBurger);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_TRUE(User().replayBestBurger().isReplayed);
    EXPECT_FALSE(Menu()._newBestBurger->ActiveSelf());
    EXPECT_EQ(Gm().mode, PlayMode::BestBurgerView);
    EXPECT_TRUE(Gm().isMainAdsPopup);
    EXPECT_EQ(Flow().NowMenu(), SceneName::Main);  // the lobby stays beneath

    // Long enough for all three asks; the second stretch of the same length below shows that the
    // asking stops once the burger is taken.
    H().StepSeconds(0.2f);
    EXPECT_TRUE(IsLoaded(CatalogNameOf(SceneName::MakeComplete)));
    EXPECT_EQ(asked, 3);
    ASSERT_EQ(played.size(), 1U);
    // The 7 and the 3 are the stage and the number of foods from GiveBestBurger.
    EXPECT_EQ(played[0].stage, 7);
    EXPECT_EQ(played[0].burgerInfo.size(), 3U);

    H().StepSeconds(0.2f);
    EXPECT_EQ(asked, 3);  // handed over once
}

TEST_F(MenuTest, ClosingTheMenuKeepsAskingForTheInterstitialUntilTheLobbyReopens) {
    GiveBestBurger();
    OpenMenu();
    H().Tap(kBestBurger);
    H().Tap(In("CloseButton"));
    EXPECT_TRUE(Gm().isMainAdsPopup);  // only the lobby's start clears it
    OpenMenu();
    H().Tap(In("CloseButton"));
    EXPECT_TRUE(Gm().isMainAdsPopup);
    ReopenLobby();
    EXPECT_FALSE(Gm().isMainAdsPopup);
}

TEST_F(MenuTest, ClosingTheMenuRedrawsTheLobbyBadges) {
    GiveBestBurger();
    // With a best score, an unseen skip switch can light the lobby's badge too. Marking it as seen
    // leaves the best burger as the one cause.
    User().SetClicked_Skip(true);
    Lobby()->RefreshView();
    EXPECT_TRUE(Lobby()->_newMenu->ActiveSelf());
    OpenMenu();
    H().Tap(kBestBurger);
    H().Tap(In("CloseButton"));
    // No RefreshView here: closing the menu has to redraw the lobby by itself.
    EXPECT_FALSE(Lobby()->_newMenu->ActiveSelf());
}

TEST_F(MenuTest, ALockedSavedBurgerListAnswersWithTheUnlockMessage) {
    User().SetBestScore(HardData::unlockMyBurgerScore - 1);
    // Called directly with the menu closed, so the answer depends on the score alone.
    Menu().OnClick_MyBurger();
    EXPECT_TRUE(UI_Popup::instance()->IsShown(POPUP_TYPE::TextOnly));
    EXPECT_FALSE(Gm().isMainAdsPopup);
}

TEST_F(MenuTest, LeaderboardsAndAchievementsOpenTheServicesScreens) {
    ASSERT_NE(services, nullptr);
    // The scripted services answer at once, so the sign-in is already done when the boot ends. The
    // screens below are asked for on that footing.
    ASSERT_TRUE(services->authenticated);
    OpenMenu();
    H().Tap(In("LeaderBoardButton"));
    EXPECT_EQ(services->leaderboardScreens, 1);
    H().Tap(In("AchivmentButton"));
    EXPECT_EQ(services->achievementScreens, 1);
    // Neither button closes the menu, so the player comes back to it from the services' screens.
    EXPECT_TRUE(Shown(kMenu));
}

}  // namespace
}  // namespace bunstack::lobby_test
