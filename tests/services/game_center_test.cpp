/*
 * Exercises achievement and leaderboard reporting against scripted game services that record each
 * call and finish it when the test says so. The profile and preferences supply the values, a check
 * turns them into pending reports, and a successful completion writes the result back to an Achiv
 * or Board preference. Tests therefore look at two moments: what was sent before completion, and
 * what was stored after it. Sign-in is either scripted as a call of its own or set directly by the
 * fixture.
 */
#include "services/game_center.hpp"

#include "services_test.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bunstack {
namespace {

using Kind = platform::ScriptedGameServices::Kind;
using Achievement = GameCenter::Achievement;
using Leaderboard = GameCenter::Leaderboard;

// Adds shorthands for reading back what was sent and what was stored. The report lists keep calls
// that have already completed, so their sizes grow over a test unless the call list is cleared.
class GameCenterTest : public testing::ServicesTest {
protected:
    void SignedIn() {
        Boot();
        // Sets the signed-in state directly instead of going through a sign-in, so the call list
        // holds no SignIn entry and a test can expect it to be empty.
        services->authenticated = true;
    }
    std::vector<std::string> ProgressIds() const {
        std::vector<std::string> ids;
        for (const auto& call : services->Reports(Kind::Progress)) ids.push_back(call.id);
        return ids;
    }
    std::vector<std::pair<std::string, std::int64_t>> Scores() const {
        std::vector<std::pair<std::string, std::int64_t>> scores;
        for (const auto& call : services->Reports(Kind::Score)) scores.emplace_back(call.id, call.value);
        return scores;
    }
    // Ids are looked up by slot, so the expectations don't depend on the deployment's strings.
    std::string Id(Achievement slot) const { return Center().Id(slot); }
    std::string Id(Leaderboard slot) const { return Center().Id(slot); }
    // The number is the one in the preference key, which is one more than the slot's index:
    // Flag(4) reads the flag of achivs[3]. A key never written reads as 0, the same as not
    // reported.
    int Flag(int n) const { return Prefs().GetInt("Achiv" + std::to_string(n), 0); }
    int Board(int n) const { return Prefs().GetInt("Board" + std::to_string(n), 0); }
};

// Keys count from 1 while the arrays count from 0, so index 3 goes with Achiv4 and index 1 with
// Board2. Stored progress is found by these keys, so changing them would lose it.
TEST_F(GameCenterTest, TheSlotsCarryTheDeploymentIdsAndTheirPreferenceKeys) {
    Boot();
    EXPECT_EQ(Center().achivs[3].key, "bunstack.achievement.best_30");
    EXPECT_EQ(Center().achivs[3].prefsKey, "Achiv4");
    EXPECT_EQ(Center().boards[1].key, "bunstack.leaderboard.my_burger");
    EXPECT_EQ(Center().boards[1].prefsKey, "Board2");
}

TEST_F(GameCenterTest, SignedOutABestScoreIsOnlyStoredAndALaterSignInReportsIt) {
    Boot();
    ASSERT_TRUE(User().Renew_BestScore(35));
    EXPECT_EQ(User().bestScore(), 35);
    EXPECT_TRUE(services->calls.empty());

    // While signed out, asking for the board starts a sign-in instead of opening the screen. When
    // that succeeds, the stored values are reported, but the screen opens only at the next
    // request.
    Center().ShowBoard();
    EXPECT_EQ(services->leaderboardScreens, 0);
    ASSERT_EQ(services->PendingCount(), 1u);
    ASSERT_EQ(services->Pending(0).kind, Kind::SignIn);
    services->Complete(0, true);

    EXPECT_EQ(ProgressIds(), std::vector<std::string>{Id(Achievement::Best30)});
    // Both boards are sent after this sign-in, even My Burger with a value of 0, which a plain
    // score check would hold back because it isn't above the stored 0.
    const std::vector<std::pair<std::string, std::int64_t>> expected = {{Id(Leaderboard::BestScore), 35},
                                                                        {Id(Leaderboard::MyBurger), 0}};
    EXPECT_EQ(Scores(), expected);
    services->CompleteAll(true);
    EXPECT_EQ(Flag(4), 1);
    EXPECT_EQ(Board(1), 35);

    Center().ShowBoard();
    EXPECT_EQ(services->leaderboardScreens, 1);
}

TEST_F(GameCenterTest, AFailedSignInFromTheMenuReportsNothing) {
    Boot();
    // A score of 120 is enough for Best30 and Best100, so a report would be due if the sign-in had
    // succeeded.
    User().SetBestScore(120);
    Center().ShowAchiv();
    services->Complete(0, false);
    // The one call is the sign-in itself.
    EXPECT_EQ(services->calls.size(), 1u);
    EXPECT_EQ(services->achievementScreens, 0);
}

TEST_F(GameCenterTest, AnAchievementIsReportedOnce) {
    SignedIn();
    User().Renew_BestScore(30);
    EXPECT_EQ(ProgressIds(), std::vector<std::string>{Id(Achievement::Best30)});
    EXPECT_EQ(services->Reports(Kind::Progress)[0].percent, 100.0);
    // Completing with success sets the flag, and that flag is what keeps the achievement from
    // being sent again below.
    services->CompleteAll(true);

    User().Renew_BestScore(31);
    User().Renew_BestScore(45);
    EXPECT_EQ(ProgressIds().size(), 1u);
    // Scores follow a different rule from achievements. The 30, 31 and 45 each beat the last
    // stored value, so three score reports go out beside the single achievement.
    EXPECT_EQ(Scores().size(), 3u);
}

TEST_F(GameCenterTest, AFailedReportStoresNothingAndALaterCheckTriesAgain) {
    SignedIn();
    User().Renew_BestScore(30);
    // A failed completion must leave both preferences untouched, because a stored flag or score
    // would block the retry.
    services->CompleteAll(false);
    EXPECT_EQ(Flag(4), 0);
    EXPECT_EQ(Board(1), 0);

    Center().CheckAndReportAchived(Achievement::Best30);
    Center().CheckAndReportScore(Leaderboard::BestScore, 30);
    // Each list now holds the failed first attempt and the retry.
    EXPECT_EQ(ProgressIds().size(), 2u);
    EXPECT_EQ(Scores().size(), 2u);
    services->CompleteAll(true);
    EXPECT_EQ(Flag(4), 1);
    EXPECT_EQ(Board(1), 30);
}

// The comparison is strict. With 40 stored, 12, 39 and 40 are held back and 41 is sent. The stored
// value moves to 41 only once the report has completed.
TEST_F(GameCenterTest, AScoreIsReportedOnlyAboveTheLastOneThatWentThrough) {
    SignedIn();
    Prefs().SetInt("Board1", 40);
    struct Case {
        int score;
        bool reported;
    };
    for (const Case& c : {Case{12, false}, Case{39, false}, Case{40, false}, Case{41, true}}) {
        SCOPED_TRACE(c.score);
        // Counting from the size before the check lets the cases share one call list.
        const std::size_t before = services->calls.size();
        Center().CheckAndReportScore(Leaderboard::BestScore, c.score);
        EXPECT_EQ(services->calls.size(), before + (c.reported ? 1u : 0u));
    }
    services->CompleteAll(true);
    EXPECT_EQ(Board(1), 41);
}

// Reporting all skips the comparison with the stored score. The single check holds 12 back because
// 40 is stored, yet ReportScoreAll sends 12, and its completion replaces 40 with a lower value.
TEST_F(GameCenterTest, ReportingAllSendsTheStoredValuesAndKeepsWhatIsHeldWhenTheyGoThrough) {
    SignedIn();
    Prefs().SetInt("Board2", 40);
    User().SetMyBestScore(12);
    Center().CheckAndReportScore(Leaderboard::MyBurger, 12);
    EXPECT_TRUE(services->calls.empty());

    Center().ReportScoreAll();
    const std::vector<std::pair<std::string, std::int64_t>> expected = {{Id(Leaderboard::BestScore), 0},
                                                                        {Id(Leaderboard::MyBurger), 12}};
    EXPECT_EQ(Scores(), expected);
    // The value held when the report goes through is the one remembered.
    User().SetMyBestScore(13);
    // The report carried 12, but the profile is read again on completion, so 13 is stored.
    services->CompleteAll(true);
    EXPECT_EQ(Board(2), 13);
}

// Several reports are in flight together, and each completion must write the key of its own slot.
// A completion that relied on a shared current slot would mix them up.
TEST_F(GameCenterTest, CompletionsInAnyOrderEachTouchOnlyTheirOwnKey) {
    SignedIn();
    Prefs().SetInt("mainCoin", 100);
    User().SetChUnlock(3);
    User().SetBestScore(100);
    Center().AllCheckAndReport(true);
    const std::vector<std::string> expected = {Id(Achievement::LobbyCoins), Id(Achievement::FirstSummon),
                                               Id(Achievement::Best30), Id(Achievement::Best100)};
    ASSERT_EQ(ProgressIds(), expected);
    // Four achievements and two scores are waiting. FoodBook isn't among them, which is why
    // Flag(3) stays 0 below.
    ASSERT_EQ(services->PendingCount(), 6u);

    // Newest first; the summon achievement fails.
    const bool outcome[] = {true, false, true, true, true, true};  // by pending index, oldest first
    // Going down from 5 means finishing one report can't shift the indexes still to be visited.
    for (int index = 5; index >= 0; --index)
        services->Complete(static_cast<std::size_t>(index), outcome[index]);
    EXPECT_EQ(Flag(1), 1);
    EXPECT_EQ(Flag(2), 0);
    EXPECT_EQ(Flag(3), 0);
    EXPECT_EQ(Flag(4), 1);
    EXPECT_EQ(Flag(5), 1);
    EXPECT_EQ(Board(1), 100);
}

// The string overloads look the id up among the slots. The score of 500 is above what is stored,
// so only the failed lookup can explain the silence.
TEST_F(GameCenterTest, AnUnknownIdentifierDoesNothing) {
    SignedIn();
    User().SetBestScore(100);
    Center().CheckAndReportAchived("no.such.achievement");
    Center().CheckAndReportScore("no.such.board", 500);
    EXPECT_TRUE(services->calls.empty());
}

// Tries each condition on both sides of its limit: 99 and 100 coins, 99 and 100 points, and a
// profile with and without a further character. The cases share one profile, so the starter case
// has to run before the one that unlocks a character.
TEST_F(GameCenterTest, ConditionsFollowTheProfile) {
    SignedIn();
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Achievement slot;
        bool reported;
    };
    const Case cases[] = {
        {"99 lobby coins", [this] { Prefs().SetInt("mainCoin", 99); }, Achievement::LobbyCoins, false},
        {"100 lobby coins", [this] { Prefs().SetInt("mainCoin", 100); }, Achievement::LobbyCoins, true},
        {"starter only", [] {}, Achievement::FirstSummon, false},
        {"last character owned", [this] { User().SetChUnlock(15); }, Achievement::FirstSummon, true},
        {"best 99", [this] { User().SetBestScore(99); }, Achievement::Best100, false},
        {"best 100", [this] { User().SetBestScore(100); }, Achievement::Best100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the earlier cases' calls so that the count below belongs to this case alone.
        services->calls.clear();
        c.arrange();
        Center().CheckAndReportAchived(c.slot);
        EXPECT_EQ(ProgressIds().size(), c.reported ? 1u : 0u);
        services->CompleteAll(false);  // nothing stored, so the next case checks afresh
    }
}

TEST_F(GameCenterTest, TheFoodBookIsEarnedWhenEveryIngredientTheArtHasIsUnlocked) {
    SignedIn();
    // Without a source of counts the goal can't be judged, so the check quietly does nothing.
    Center().CheckAndReportAchived(Achievement::FoodBook);
    EXPECT_TRUE(services->calls.empty());  // no counts known yet

    const FoodBookGoal::Counts counts = {2, 2, 3, 1, 1, 1};
    Center().SetFoodCounts([counts] { return counts; });
    for (int type = 0; type < FOOD_TYPE_COUNT; ++type) {
        for (int i = 0; i < counts[static_cast<std::size_t>(type)]; ++i) {
            // Of the ten ingredients counted, nine are unlocked here. The last one is added
            // further down to show that it alone tips the result.
            if (type == 2 && i == 2) continue;  // one meat still locked
            User().Unlock_FoodBook(static_cast<FOOD_TYPE>(type), i);
        }
    }
    Center().CheckAndReportAchived(Achievement::FoodBook);
    EXPECT_TRUE(services->calls.empty());

    User().Unlock_FoodBook(FOOD_TYPE::Meat, 2);
    Center().CheckAndReportAchived(Achievement::FoodBook);
    EXPECT_EQ(ProgressIds(), std::vector<std::string>{Id(Achievement::FoodBook)});
}

TEST_F(GameCenterTest, TheGameStateHandsItsIngredientCountsToTheFoodBookCheck) {
    // Must be set before the boot scene is built. No SetFoodCounts call is made here, so the
    // counts have to arrive from the game state.
    withGameState = true;
    SignedIn();
    const auto counts = GM::instance()->foodIndexLength;
    // Makes sure the pictures were really counted before the unlock loops rely on the numbers.
    ASSERT_GT(counts[static_cast<std::size_t>(FOOD_TYPE::Meat)], 0);
    for (int type = 0; type < FOOD_TYPE_COUNT; ++type) {
        for (int i = 0; i < counts[static_cast<std::size_t>(type)]; ++i) {
            User().Unlock_FoodBook(static_cast<FOOD_TYPE>(type), i);
        }
    }
    Center().CheckAndReportAchived(Achievement::FoodBook);
    EXPECT_EQ(ProgressIds(), std::vector<std::string>{Id(Achievement::FoodBook)});
}

TEST_F(GameCenterTest, AFailingFoodBookCheckNeverStopsItsCaller) {
    SignedIn();
    // The source of counts is outside code that may throw. The check swallows the exception, since
    // its callers shouldn't fail over an achievement.
    Center().SetFoodCounts([]() -> FoodBookGoal::Counts { throw std::runtime_error("art not counted"); });
    EXPECT_NO_THROW(Center().CheckAndReportAchived(Achievement::FoodBook));
    EXPECT_NO_THROW(Center().AllCheckAndReport(true));
    EXPECT_TRUE(ProgressIds().empty());
}

TEST_F(GameCenterTest, LoginActivatesAndSignsInWhateverTheOutcome) {
    Boot();
    User().SetBestScore(100);
    // The start-up sign-in differs from the one begun by a menu button: it succeeds with a best
    // score of 100 waiting, yet sends no reports.
    Center().Login();
    EXPECT_EQ(services->activations, 1);
    services->Complete(0, true);
    EXPECT_TRUE(Center().isLogin());
    EXPECT_EQ(services->calls.size(), 1u);  // nothing is reported on the start-up sign-in
    Center().ShowAchiv();
    EXPECT_EQ(services->achievementScreens, 1);
}

}  // namespace
}  // namespace bunstack
