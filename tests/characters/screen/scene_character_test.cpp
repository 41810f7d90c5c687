/*
 * Drives the character screen through the fixture and checks its widgets, the popup, the user data
 * and the loaded scenes. Tests that depend on ownership, selection or coins set them before
 * OpenRoster(), then act by tapping buttons, sending the back key or calling the click handlers
 * directly. A summon changes the user data as soon as the question is confirmed, while the show
 * only plays the result out. Tests that need the result message therefore step past kShowSeconds
 * first, and the portal comes back only once that message is closed.
 */
#include "characters/scene_character.hpp"

#include "character_fixture.hpp"
#include "characters/character_animation_helper.hpp"
#include "engine/tween/tween_alpha.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "menus/lobby/lobby_fixture.hpp"

#include <algorithm>
#include <string>

namespace bunstack::character_test {
namespace {

// The timeline test brackets this length: no message yet at 6.9 s, and the message up at 7.1 s.
constexpr float kShowSeconds = 7.0f;

// An empty list gives false, so a check that an achievement is absent also holds when nothing was
// reported at all.
bool Reported(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST_F(CharacterTest, OpeningShowsTheSelectedCharacterAndTakesTheBackdropAndTheBackKey) {
    Own(6);
    User().SetNowCharacter(6);
    // Counted before opening, so the check below proves that the screen adds exactly one handler,
    // however many were registered already.
    const std::size_t handlers = Backkey().Count();
    OpenRoster();

    EXPECT_EQ(Roster().NowViewCharacter(), 6);
    EXPECT_EQ(Roster()._character->CharacterIndex(), 6);
    EXPECT_EQ(Roster()._characterInfoLabel->Text(), CharacterText(6));
    // The page label counts from 1 while characters are indexed from 0, so index 6 reads as page
    // 7.
    EXPECT_EQ(Roster()._page->Text(), "7 / 16");
    EXPECT_EQ(Gm().mode, PlayMode::Character);
    EXPECT_TRUE(Gm().isMainAdsPopup);  // the lobby shows an interstitial on the way back
    EXPECT_TRUE(IsLoaded(CatalogNameOf(SceneName::BurgerDrops)));
    EXPECT_TRUE(Backkey().Contains(Callback::Of<&Scene_Character::OnClick_Home>(&Roster())));
    EXPECT_EQ(Backkey().Count(), handlers + 1);

    // The reference is taken while the screen is still active, because the callback looked up at
    // the end is built from its address.
    Scene_Character& roster = Roster();
    H().Node(kScreen).SetActive(false);
    H().StepFrames(2);
    EXPECT_FALSE(IsLoaded(CatalogNameOf(SceneName::BurgerDrops)));
    EXPECT_FALSE(Backkey().Contains(Callback::Of<&Scene_Character::OnClick_Home>(&roster)));
}

TEST_F(CharacterTest, PagingStopsAtBothEndsWithoutWrappingRound) {
    struct Case {
        const char* what;
        int start;
        const char* button;
        int taps;
        int expected;
    };
    const Case cases[] = {
        {"left at the first", 0, kLeft, 1, 0},     {"right at the last", 15, kRight, 1, 15},
        {"left from the middle", 7, kLeft, 1, 6},  {"right from the middle", 7, kRight, 1, 8},
        {"right past the end", 13, kRight, 4, 15}, {"left past the start", 2, kLeft, 5, 0},
    };
    // With the whole roster owned, a character that is still locked cannot be the reason why
    // paging stops.
    OwnAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        User().SetNowCharacter(c.start);
        // Opened anew for each row after the selection changed, so that the view starts at c.start
        // and not where the previous row stopped.
        OpenRoster();
        const int clicks = Clicks();
        // Taps beyond an end are absorbed one by one: from 13, four taps right give 14, 15, 15,
        // 15, and from 2, five taps left give 1, 0, 0, 0, 0.
        for (int i = 0; i < c.taps; ++i) H().Tap(c.button);
        EXPECT_EQ(Clicks(), clicks + c.taps);  // every tap clicks, also at the end
        EXPECT_EQ(Roster().NowViewCharacter(), c.expected);
        EXPECT_EQ(Roster()._character->CharacterIndex(), c.expected);
        EXPECT_EQ(Roster()._characterInfoLabel->Text(), CharacterText(c.expected));
        EXPECT_EQ(User().nowCharacter(), c.start);  // paging selects nothing
    }
}

TEST_F(CharacterTest, TheCardShowsSelectedOwnedAndLockedCharactersApart) {
    struct Case {
        const char* what;
        int view;
        bool played;
        const char* caption;
        bool enabled;
        engine::Color face;
        engine::Color box;
        engine::Color text;
        bool animated;
        bool grey;
        bool badge;
    };
    const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    // Character 3 is selected but never marked as played, 4 is owned and played, and 5 stays
    // locked. The badge thus follows the played mark of an owned character, not the selection.
    Own(3);
    Own(4);
    User().SetChPlayed(4);
    User().SetNowCharacter(3);
    OpenRoster();
    // The expected colours are members of the open screen, so the table below can only be built
    // after OpenRoster().
    const Scene_Character& r = Roster();
    const Case cases[] = {
        {"selected, never played", 3, false, "NOW", false, r._greenColor, r._brownColor, white, true, false,
         true},
        {"owned and played", 4, true, "SELECT", true, r._brownColor, white, black, true, false, false},
        {"locked", 5, false, "LOCKED", false, r._grayColor, r._grayColor, black, false, true, false},
    };
    // Pages from wherever the previous row left the view. The screen opens on 3, so the first row
    // needs no step and the next two need one step right each.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (Roster().NowViewCharacter() < c.view) Roster().OnClick_Right();
        while (Roster().NowViewCharacter() > c.view) Roster().OnClick_Left();
        EXPECT_EQ(SelectCaption(), c.caption);
        EXPECT_EQ(Roster()._select->IsEnabled(), c.enabled);
        EXPECT_EQ(Roster()._select->GetColor(engine::Button::State::Normal), c.face);
        EXPECT_EQ(Roster()._characterInfoBack->color, c.box);
        EXPECT_EQ(Roster()._characterInfoLabel->color, c.text);
        // Enabled() stands for the running animation here: a locked character is both stopped and
        // drawn grey.
        EXPECT_EQ(Roster()._character->Enabled(), c.animated);
        EXPECT_EQ(Roster()._character->GetNode().GetComponent<engine::Sprite>()->greyscale, c.grey);
        EXPECT_EQ(Shown(Roster()._characterInfoNewIcon), c.badge);
    }

    // A locked character stays on the first picture of its loop.
    H().StepSeconds(1.0f);
    EXPECT_EQ(Roster()._character->GetNode().GetComponent<engine::Sprite>()->SpriteName(), "character_5_0");
}

TEST_F(CharacterTest, SelectingAnOwnedCharacterMakesItTheOneThatPlays) {
    Own(2);
    OpenRoster();
    // Two taps lead from character 0 to 2, past character 1, which this test does not own: locked
    // characters can be viewed on the way.
    H().Tap(kRight);
    H().Tap(kRight);
    const int clicks = Clicks();
    H().Tap(kSelect);

    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(User().nowCharacter(), 2);
    EXPECT_EQ(SelectCaption(), "NOW");
    EXPECT_FALSE(Roster()._select->IsEnabled());
    // An assertion rather than an expectation, since the text compared next means something only
    // while this popup is up.
    ASSERT_TRUE(Popup().IsShown(POPUP_TYPE::TextOnly));
    EXPECT_EQ(Popup()._labelTextOnly->Text(), Texts().Format(text_keys::kCommentSelect, CharacterText(2)));
}

TEST_F(CharacterTest, SelectOnALockedCharacterDoesNothingAtAll) {
    OpenRoster();
    // One step right of character 0 is character 1, which the test has not unlocked.
    Roster().OnClick_Right();
    const int clicks = Clicks();
    Roster().OnClick_Select();  // the disabled button would not even pass the tap on
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_EQ(User().nowCharacter(), 0);
    EXPECT_FALSE(Popup().IsShown(POPUP_TYPE::TextOnly));
}

TEST_F(CharacterTest, TheSummonCostsThePriceOrIsRefusedWithoutTheCoins) {
    struct Case {
        const char* what;
        int coins;
        bool badge;  // strictly more than the price
        bool summoned;
        int coinsAfter;
    };
    const int price = HardData::gotchaCoin();
    // The badge and the summon have different thresholds. At exactly the price the summon goes
    // through and leaves 0 coins, yet no badge invites to it; one coin more gives both and leaves
    // 1.
    const Case cases[] = {
        {"one short", price - 1, false, false, price - 1},
        {"exactly the price", price, false, true, 0},
        {"one over", price + 1, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        User().SetCoin(c.coins);
        OpenRoster();
        EXPECT_EQ(Shown(Roster()._portalNewIcon), c.badge);
        EXPECT_EQ(Roster()._coin->Text(), std::to_string(c.coins));

        // The tap only opens the question. Coins are taken when the popup's OK handler runs.
        H().Tap(kPortal);
        ASSERT_TRUE(Popup().IsShown(POPUP_TYPE::TextWithOkButton));
        EXPECT_EQ(Popup()._labelTextWithOkButton->Text(), Texts().Format(text_keys::kCommentSummon, price));
        // Read after the question has opened, so that the portal's own click is left out and only
        // the confirmation is counted.
        const int clicks = Clicks();
        if (c.summoned) H().Random().QueueInt(9);  // a refused summon draws nothing
        Popup().OnClick_OpenWithOkButton();
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_FALSE(Popup().IsShown(POPUP_TYPE::TextWithOkButton));

        // Price, ownership and selection are checked before any time is stepped: they must be
        // settled at confirmation, so the show cannot decide the outcome.
        EXPECT_EQ(User().coin(), c.coinsAfter);
        EXPECT_EQ(User().IsChUnlocked(9), c.summoned);
        EXPECT_EQ(User().nowCharacter(), c.summoned ? 9 : 0);
        EXPECT_EQ(Popup().IsShown(POPUP_TYPE::TextOnly), !c.summoned);
        if (!c.summoned) {
            EXPECT_EQ(Popup()._labelTextOnly->Text(), Texts().Get(text_keys::kCommentNoCoin));
            // A second passes to prove that a refusal does not start the show late either.
            H().StepSeconds(1.0f);
            EXPECT_FALSE(Roster().IsNowSummon());
            Popup().OnClose();
        } else {
            // The message names the drawn character only after the show, so the clock has to pass
            // its full length first.
            H().StepSeconds(kShowSeconds + 0.1f);
            EXPECT_EQ(Popup()._labelTextOnly->Text(),
                      Texts().Format(text_keys::kCommentNewHero, CharacterText(9)));
            CloseMessage();
            EXPECT_EQ(Roster()._coin->Text(), std::to_string(c.coinsAfter));
        }
        // A successful row leaves character 9 selected. Going back to 0 gives the next row the
        // same start.
        User().SetNowCharacter(0);
    }
}

TEST_F(CharacterTest, AFullRosterRefusesTheSummonWithoutAsking) {
    OwnAll();
    // Coins for two summons rule out a lack of money as the reason for the refusal. They also show
    // that the badge needs more than coins: with nothing left to unlock it stays hidden.
    User().SetCoin(HardData::gotchaCoin() * 2);
    OpenRoster();
    EXPECT_FALSE(Shown(Roster()._portalNewIcon));

    const int clicks = Clicks();
    H().Tap(kPortal);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_FALSE(Popup().IsShown(POPUP_TYPE::TextWithOkButton));
    ASSERT_TRUE(Popup().IsShown(POPUP_TYPE::TextOnly));
    EXPECT_EQ(Popup()._labelTextOnly->Text(), Texts().Get(text_keys::kCommentFullSummon));
    EXPECT_EQ(User().coin(), HardData::gotchaCoin() * 2);
}

TEST_F(CharacterTest, TheShowRunsSevenSecondsAndHomeWaitsForTheResult) {
    User().SetCoin(HardData::gotchaCoin());
    OpenRoster();
    SummonDrawing(11);
    // Read once the summon is confirmed, so the clicks that led to it do not count towards the
    // total checked after the loop.
    const int clicks = Clicks();

    // Timeline of the show: the portal opens, spins with its sparks, the
    // flash, then the new character pops up under the still open portal.
    struct Moment {
        const char* what;
        float at;
        bool sparks;
        bool portal;
        bool flashed;  // the flash stays on once it went off, faded out
        int view;
    };
    // The view still holds character 0 at 4.7 s and the drawn 11 at 5.7 s, so the swap happens
    // between these two rows, after the flash has gone off.
    const Moment moments[] = {
        {"portal opening", 0.5f, true, true, false, 0},
        {"sparks gone", 3.2f, false, true, false, 0},
        {"white flash", 4.7f, false, true, true, 0},
        {"new character", 5.7f, false, false, true, 11},
        {"just before the message", 6.9f, false, false, true, 11},
    };
    float now = 0.0f;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        // Steps only the time still missing to this moment, because now already includes what the
        // earlier rows used up.
        H().StepSeconds(m.at - now);
        now = m.at;
        EXPECT_TRUE(Roster().IsNowSummon());
        EXPECT_FALSE(Shown(Roster()._portalButton));
        EXPECT_TRUE(Shown(Roster()._portalOpen));
        // The parent node stays shown throughout while its children are switched separately: child
        // 2 with the sparks goes off first, child 0 with the portal later. Reordering the children
        // would break these two checks.
        EXPECT_EQ(Roster()._portalOpen->Children()[2]->ActiveSelf(), m.sparks);
        EXPECT_EQ(Roster()._portalOpen->Children()[0]->ActiveSelf(), m.portal);
        EXPECT_EQ(Roster()._whiteFront->GetNode().ActiveSelf(), m.flashed);
        EXPECT_EQ(Roster().NowViewCharacter(), m.view);

        // Neither the Home button nor the back key leaves during the show.
        H().Tap(kHome);
        H().BackKey();
        Roster().OnClick_Home();
        // The Home tap and the back key together use up three frames. Without adding them, each
        // later moment would be reached a little too late.
        now += 3.0f * test::Harness::kFrameSeconds;
        EXPECT_EQ(Flow().NowMenu(), SceneName::Character);
        EXPECT_FALSE(Popup().IsShown(POPUP_TYPE::TextOnly));
    }
    // The loop tries to leave fifteen times, three times in each of five rows, and none of these
    // attempts may click.
    EXPECT_EQ(Clicks(), clicks + 1);  // only the result's jingle

    H().StepSeconds(kShowSeconds - now + 0.1f);
    EXPECT_FALSE(Roster().IsNowSummon());
    ASSERT_TRUE(Popup().IsShown(POPUP_TYPE::TextOnly));
    EXPECT_EQ(Popup()._labelTextOnly->Text(), Texts().Format(text_keys::kCommentNewHero, CharacterText(11)));
    EXPECT_EQ(SelectCaption(), "NOW");  // the drawn character plays from now on
    EXPECT_EQ(User().nowCharacter(), 11);

    // From the message on, Home works again.
    Roster().OnClick_Home();
    EXPECT_EQ(Flow().NowMenu(), SceneName::Main);
}

TEST_F(CharacterTest, ClosingTheResultReopensThePortalAndReportsTheFirstSummon) {
    User().SetCoin(HardData::gotchaCoin());
    OpenRoster();
    SummonDrawing(4);
    H().StepSeconds(kShowSeconds + 0.1f);
    const std::string achievement = GameCenter::instance()->Id(GameCenter::Achievement::FirstSummon);
    // The message is up but not yet closed, so the achievement must not have been reported at this
    // point.
    EXPECT_FALSE(Reported(AchievementReports(), achievement));

    CloseMessage();
    EXPECT_FALSE(Popup().IsShown(POPUP_TYPE::TextOnly));
    EXPECT_TRUE(Shown(Roster()._portalButton));
    EXPECT_FALSE(Shown(Roster()._portalOpen));
    // Closing the message keeps the drawn character in view and does not return to the one shown
    // before the summon.
    EXPECT_EQ(Roster().NowViewCharacter(), 4);
    EXPECT_TRUE(Reported(AchievementReports(), achievement));
}

TEST_F(CharacterTest, ARepeatDrawCostsTheSameAndStillShowsTheWholeShow) {
    Own(7);
    // The 50 coins on top of the price are what must remain: a repeat gets neither a discount nor
    // a refund.
    User().SetCoin(HardData::gotchaCoin() + 50);
    OpenRoster();
    SummonDrawing(7);
    // The repeat is known from the draw on, and the flag has to last through the show until the
    // message is closed, which clears it.
    EXPECT_TRUE(Roster().AgainHero());
    EXPECT_EQ(Roster().SummonHero(), 7);
    EXPECT_EQ(User().coin(), 50);
    EXPECT_EQ(User().nowCharacter(), 7);

    H().StepSeconds(kShowSeconds + 0.1f);
    ASSERT_TRUE(Popup().IsShown(POPUP_TYPE::TextOnly));
    EXPECT_EQ(Popup()._labelTextOnly->Text(), Texts().Format(text_keys::kCommentNewHero, CharacterText(7)));
    CloseMessage();
    EXPECT_FALSE(Roster().AgainHero());
    EXPECT_EQ(SelectCaption(), "NOW");
}

TEST_F(CharacterTest, HomeAndTheBackKeyGoBackToTheLobby) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "home button");
        OpenRoster();
        const int clicks = Clicks();
        if (backKey) {
            H().BackKey();
        } else {
            H().Tap(kHome);
        }
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_EQ(Flow().NowMenu(), SceneName::Main);
        // The menu changes at once, but the unloading of the old scene and the mode of the new one
        // are checked a few frames later.
        H().StepFrames(3);
        EXPECT_FALSE(IsLoaded(CatalogNameOf(SceneName::Character)));
        EXPECT_EQ(Gm().mode, PlayMode::Main);
    }
}

TEST_F(CharacterTest, TheLobbyAndTheGameOverScreenBothOpenTheRoster) {
    Own(5);
    User().SetNowCharacter(5);
    for (const bool fromGameOver : {false, true}) {
        SCOPED_TRACE(fromGameOver ? "game over" : "lobby");
        // Both passes start from the lobby, as the first one ends on the character screen.
        Flow().LoadMenu(SceneName::Main);
        H().StepFrames(3);
        if (fromGameOver) {
            // The game over screen is loaded directly without a game being played, so the score
            // and mode it would follow are set by hand.
            Gm().playScore = 4;
            Gm().mode = PlayMode::Play;
            Flow().LoadMenu(SceneName::GameOver);
            H().StepSeconds(1.0f);
            // Closed only if it is there, so that the button tapped next is not covered by a
            // popup.
            if (Popup().IsShown(POPUP_TYPE::TextWithOkButton)) Popup().OnClose();  // a rating prompt
        }
        H().Tap(fromGameOver ? game_over_test::kCharacterButton : lobby_test::kCharacterButton);
        H().StepFrames(3);
        // Stops the test here if the screen did not open, since the checks below work on the
        // instance.
        ASSERT_NE(Scene_Character::instance(), nullptr);
        EXPECT_TRUE(IsLoaded(CatalogNameOf(SceneName::Character)));
        EXPECT_EQ(Gm().mode, PlayMode::Character);
        EXPECT_EQ(Roster().NowViewCharacter(), 5);
        EXPECT_TRUE(IsLoaded(CatalogNameOf(SceneName::BurgerDrops)));
    }
}

}  // namespace
}  // namespace bunstack::character_test
