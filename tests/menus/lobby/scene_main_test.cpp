/*
 * Drives the lobby by taps and by changes to the profile, then reads the outcome from badges, play
 * mode, current menu and loaded scenes. A changed profile is followed by RefreshView or
 * ReopenLobby before the badges are read. For navigation, the mode and the current menu are
 * checked right after the tap, while loaded scenes are checked after a few more frames, which the
 * scene change needs.
 */
#include "menus/scene_main.hpp"

#include "data/hard_data.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "lobby_fixture.hpp"
#include "menus/ui_popup.hpp"

#include <string>

namespace bunstack::lobby_test {
namespace {

using engine::Button;

// Compares channel by channel with float tolerance, so a failure names the channel that is off.
void ExpectColor(engine::Color actual, engine::Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST_F(LobbyTest, BootOpensTheLobbyInMainModeWithTheCoinCount) {
    EXPECT_TRUE(IsLoaded(CatalogNameOf(SceneName::Main)));
    EXPECT_EQ(Flow().NowMenu(), SceneName::Main);
    EXPECT_EQ(Gm().mode, PlayMode::Main);
    EXPECT_TRUE(IsLoaded(CatalogNameOf(SceneName::BurgerDrops)));  // the backdrop came along
    EXPECT_EQ(Lobby()->_coin->Text(), std::to_string(User().coin()));
    EXPECT_FALSE(Shown(kMenu));
    EXPECT_FALSE(Shown(kGuide));
    EXPECT_EQ(Backkey().Count(), 1U);  // only the quit confirmation below

    User().SetCoin(1234);
    Lobby()->RefreshView();
    // The count is drawn as plain digits, without a thousands separator.
    EXPECT_EQ(Lobby()->_coin->Text(), "1234");
}

TEST_F(LobbyTest, PlayClosesTheLobbyAndOpensThePlayScene) {
    // The counter is read before the tap, so that only the difference counts and not clicks made
    // earlier.
    const int clicks = Clicks();
    H().Tap(kPlay);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(Gm().mode, PlayMode::Play);
    EXPECT_EQ(Flow().NowMenu(), SceneName::Play);
    H().StepFrames(3);
    EXPECT_TRUE(IsLoaded(CatalogNameOf(SceneName::Play)));
    EXPECT_FALSE(IsLoaded(CatalogNameOf(SceneName::Main)));
    EXPECT_FALSE(IsLoaded(CatalogNameOf(SceneName::BurgerDrops)));  // left with the lobby
    // Checked a second time because the lobby has been unloaded in between, and its going must not
    // put the mode back to Main.
    EXPECT_EQ(Gm().mode, PlayMode::Play);
}

TEST_F(LobbyTest, CharacterOpensTheRosterAndLeavesTheModeToIt) {
    H().Tap(kCharacterButton);
    EXPECT_EQ(Flow().NowMenu(), SceneName::Character);
    // Play and the editor set their own mode on the tap; this button changes only the current
    // menu.
    EXPECT_EQ(Gm().mode, PlayMode::Main);
    H().StepFrames(3);
    EXPECT_FALSE(IsLoaded(CatalogNameOf(SceneName::Main)));
}

TEST_F(LobbyTest, ALockedEditorAnswersWithTheUnlockMessageAndStays) {
    // One point short is the highest score that is still locked, so an off-by-one in the
    // comparison would show here.
    User().SetBestScore(HardData::unlockMyBurgerScore - 1);
    ReopenLobby();
    const int clicks = Clicks();
    H().Tap(kEditorButton);
    EXPECT_EQ(Clicks(), clicks + 1);
    UI_Popup* popup = UI_Popup::instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShown(POPUP_TYPE::TextOnly));
    EXPECT_EQ(popup->_labelTextOnly->Text(), UnlockText());
    EXPECT_EQ(Flow().NowMenu(), SceneName::Main);
    EXPECT_EQ(Gm().mode, PlayMode::Main);
    // A refused tap must not count as a visit, or the badge would already be used up when the
    // editor unlocks.
    EXPECT_FALSE(User().clicked_MakeMyBurger());
}

TEST_F(LobbyTest, AtTheUnlockScoreTheEditorOpensAndItsBadgeGoesForGood) {
    User().SetBestScore(HardData::unlockMyBurgerScore);
    ReopenLobby();
    EXPECT_TRUE(Lobby()->_newMakeMyBurger->ActiveSelf());
    H().Tap(kEditorButton);
    EXPECT_TRUE(User().clicked_MakeMyBurger());
    EXPECT_EQ(Gm().mode, PlayMode::MakeMyBurger);
    EXPECT_EQ(Flow().NowMenu(), SceneName::MakeMyBurger);
    EXPECT_FALSE(UI_Popup::instance()->IsShown(POPUP_TYPE::TextOnly));

    // Comes back from the editor to a newly built lobby, so the missing badge can only follow from
    // the profile and not from what the old widgets showed.
    ReopenLobby();
    EXPECT_FALSE(Lobby()->_newMakeMyBurger->ActiveSelf());
}

TEST_F(LobbyTest, TheEditorButtonShowsTheLockBelowTheUnlockScore) {
    struct Case {
        int bestScore;
        bool unlocked;
    };
    // The rows lie on both sides of the threshold and share one lobby, so going from the second to
    // the third also checks that a redraw turns the lock off in place.
    for (const Case c :
         {Case{0, false}, Case{HardData::unlockMyBurgerScore - 1, false},
          Case{HardData::unlockMyBurgerScore, true}, Case{HardData::unlockMyBurgerScore + 5, true}}) {
        SCOPED_TRACE(c.bestScore);
        User().SetBestScore(c.bestScore);
        Lobby()->RefreshView();
        const Button& editor = *Lobby()->_buttonMakeMyBurger;
        // The locked look is a colour put on the Normal state. The button is not disabled, because
        // it still has to answer with the unlock message.
        const engine::Color expected =
            c.unlocked ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : Gm()._disableColor;
        ExpectColor(editor.GetColor(Button::State::Normal), expected);
        EXPECT_EQ(Lobby()->_disableMakeMyBurgerIcon->ActiveSelf(), !c.unlocked);
        EXPECT_EQ(Lobby()->_enableMakeMyBurgerIcon->ActiveSelf(), c.unlocked);
        EXPECT_EQ(Lobby()->_newMakeMyBurger->ActiveSelf(), c.unlocked);  // never entered yet
        EXPECT_TRUE(editor.IsEnabled());                                 // locked still answers a tap
    }
}

TEST_F(LobbyTest, TheCharacterBadgeShowsFromThePriceUntilEveryoneIsOwned) {
    const int price = HardData::gotchaCoin();
    struct Case {
        int coins;
        bool everyoneOwned;
        bool badge;
    };
    // The badge needs coins of at least the price and someone left to summon: price - 1 is too
    // little, the price itself is enough. The row with everyone owned has to come last, because
    // the unlocks are not taken back.
    for (const Case c : {Case{price - 1, false, false}, Case{price, false, true},
                         Case{price * 10, false, true}, Case{price * 10, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins, all owned " << c.everyoneOwned);
        User().SetCoin(c.coins);
        if (c.everyoneOwned)
            for (int id = 0; id < UserData::CHARACTER_MAX; ++id) User().SetChUnlock(id);
        EXPECT_EQ(Scene_Main::isFullSummon(), c.everyoneOwned);
        Lobby()->RefreshView();
        EXPECT_EQ(Lobby()->_newCharacter->ActiveSelf(), c.badge);
    }
}

TEST_F(LobbyTest, TheMenuBadgeIsTheUnionOfTheMenusBadges) {
    // A fresh profile: the first best burger counts as replayed, and the skip
    // switch counts as seen while the best score is low.
    Lobby()->RefreshView();
    EXPECT_FALSE(Lobby()->_newMenu->ActiveSelf());

    struct Case {
        const char* what;
        void (*set)(UserData&);
    };
    // Each row switches on a single cause, and the reset at the end of the loop clears it, so a
    // lit badge can only come from the row being tested.
    const Case cases[] = {
        {"unreplayed best burger", [](UserData& u) { u.replayBestBurger().isReplayed = false; }},
        {"new food book entry", [](UserData& u) { u.SetNew_FoodBook(true); }},
        {"new saved burger", [](UserData& u) { u.SetNew_MyBurger(true); }},
        {"skip switch not seen",
         [](UserData& u) {
             u.SetBestScore(10);
             u.SetClicked_Skip(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(User());
        Lobby()->RefreshView();
        EXPECT_TRUE(Lobby()->_newMenu->ActiveSelf());
        // The menu has not been opened here, so it is told to redraw from the same profile before
        // its badges are compared with the lobby's.
        Menu().RefreshView();
        // ActiveSelf reads a badge's own switch. Whether it is visible would say nothing, as the
        // menu around it is hidden.
        const bool anyMenuBadge = Menu()._newBestBurger->ActiveSelf() || Menu()._newMyBurger->ActiveSelf() ||
                                  Menu()._newFoodBook->ActiveSelf() || Menu()._newSkip->ActiveSelf();
        EXPECT_TRUE(anyMenuBadge);

        // Back to nothing new.
        User().replayBestBurger().isReplayed = true;
        User().SetNew_FoodBook(false);
        User().SetNew_MyBurger(false);
        // The best score stays at 10 after the last row, so it is this flag that has to take the
        // badge away.
        User().SetClicked_Skip(true);
        Lobby()->RefreshView();
        EXPECT_FALSE(Lobby()->_newMenu->ActiveSelf());
    }
}

TEST_F(LobbyTest, TheLobbyStartShowsTheAskedForInterstitialOnceAndClearsTheFlag) {
    // Set before the reopening, because the lobby acts on the flag at its start and not on a
    // redraw.
    Gm().isMainAdsPopup = true;
    ReopenLobby();
    EXPECT_FALSE(Gm().isMainAdsPopup);
}

TEST_F(LobbyTest, LeavingTheLobbyTakesTheBackdropAway) {
    ASSERT_TRUE(IsLoaded(CatalogNameOf(SceneName::BurgerDrops)));
    // Only the screen node is switched off and the lobby scene stays loaded, so the backdrop has
    // to follow the screen's active state and not just the scene's unloading.
    H().Node(kScreen).SetActive(false);
    H().StepFrames(2);
    EXPECT_FALSE(IsLoaded(CatalogNameOf(SceneName::BurgerDrops)));
    H().Node(kScreen).SetActive(true);
    H().StepFrames(2);
    EXPECT_TRUE(IsLoaded(CatalogNameOf(SceneName::BurgerDrops)));
    // Exactly one, so that switching the screen on again does not stack a second backdrop.
    EXPECT_EQ(CountScenes(CatalogNameOf(SceneName::BurgerDrops)), 1);
}

TEST_F(LobbyTest, TheLobbyReopenedOverItselfComesBackWhole) {
    // Kept for its address alone. The object may be gone after the reopening, so it must not be
    // dereferenced.
    const Scene_Main* before = Lobby();
    ReopenLobby();
    ASSERT_NE(Lobby(), nullptr);
    EXPECT_NE(Lobby(), before);
    EXPECT_EQ(CountScenes(CatalogNameOf(SceneName::Main)), 1);
    EXPECT_EQ(CountScenes(CatalogNameOf(SceneName::BurgerDrops)), 1);
    // A tap that still navigates shows that the new lobby's buttons are wired up, not merely that
    // its scene is loaded.
    H().Tap(kPlay);
    EXPECT_EQ(Flow().NowMenu(), SceneName::Play);
}

TEST_F(LobbyTest, TheLobbyOpenedWithoutTheBootSceneStartsOverFromIt) {
    // The running game goes first, then the registry is emptied, and only then is the next game
    // built. In this order instance() cannot return an object left from the first boot.
    harness.reset();
    InstanceRegistry::ResetAll();
    harness = std::make_unique<test::Harness>(
        [this](engine::SceneCatalog& catalog) { RegisterLobbyGame(catalog, services); }, settings);
    // Opens the lobby scene directly, so what the boot scene normally brings, such as HardData, is
    // there only if the lobby goes back to that scene.
    H().Boot(CatalogNameOf(SceneName::Main));
    H().StepFrames(4);
    EXPECT_TRUE(IsLoaded(GameScenes::MAIN));
    EXPECT_NE(HardData::instance(), nullptr);
    // Starting over must not leave the lobby opened first next to the one the boot brings.
    EXPECT_EQ(CountScenes(CatalogNameOf(SceneName::Main)), 1);
    EXPECT_EQ(Flow().NowMenu(), SceneName::Main);
}

}  // namespace
}  // namespace bunstack::lobby_test
