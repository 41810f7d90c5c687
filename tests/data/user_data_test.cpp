/*
 * Drives a UserData profile through its calls and checks both its answers and where the values end
 * up. Coins, scores, the selected character and character unlocks go to the guarded store; simple
 * flags and the "json" document go to the plain preferences. Tests that touch the food book or
 * burgers call Load first, and several then load a second profile through Reopen to show that the
 * data was really stored. Where a call must not save, the "json" key is deleted beforehand so that
 * its return would give the write away. The SaveDocument tests at the end check the text format
 * alone.
 */
#include "data/save_document.hpp"
#include "profile_fixture.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace bunstack {
namespace {

using testing::ProfileTest;

// Builds a bottom bun, the given number of Meat layers with indices from 0 up, and a top bun.
// Layers(2) therefore has four layers and Layers(0) is just the two buns.
std::vector<BurgerInfo> Layers(int fillings) {
    std::vector<BurgerInfo> burger{{FOOD_TYPE::Bottom, 1}};
    for (int i = 0; i < fillings; ++i) burger.emplace_back(FOOD_TYPE::Meat, i);
    burger.emplace_back(FOOD_TYPE::Top, 1);
    return burger;
}

TEST_F(ProfileTest, FirstRunOwnsTheStarterAndSavesNothing) {
    user.Load();
    EXPECT_EQ(guarded.GetInt("unlockCh_0"), 1);
    EXPECT_EQ(prefs->GetInt("playedCh_0"), 1);
    EXPECT_TRUE(user.IsChUnlocked(0));
    EXPECT_TRUE(user.IsChPlayed(0));

    ASSERT_EQ(user.foodbook().size(), 6u);
    for (const FoodInfo& food : user.foodbook()) EXPECT_EQ(food, FoodInfo{});

    const ReplayBurger& best = user.replayBestBurger();
    // The placeholder counts as already replayed, so a new profile does not start with an unseen
    // best burger.
    EXPECT_TRUE(best.isReplayed);
    EXPECT_TRUE(best.burgerInfo.empty());
    EXPECT_EQ(best.stage, 0);
    EXPECT_TRUE(user.replayMyBurger().empty());

    EXPECT_FALSE(prefs->HasKey("json"));
    EXPECT_FALSE(prefs->HasKey("json.unreadable"));
    EXPECT_TRUE(user.LastLoadReport().Clean());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ProfileTest, KeyedValuesLiveInTheirStores) {
    user.SetCoin(340);
    user.SetBestScore(12);
    user.SetMyBestScore(9);
    user.SetNowCharacter(4);
    user.SetChUnlock(4);
    user.SetChPlayed(4);
    user.SetNew_FoodBook(true);
    user.SetNew_MyBurger(true);
    user.SetClicked_MakeMyBurger(true);
    user.SetIsMakeCompleteSkip(true);
    user.SetIsClickedSkip(true);

    for (const char* key : {"coin", "best", "myBest", "nowCh", "unlockCh_4"}) {
        EXPECT_TRUE(guarded.HasKey(key)) << key;
    }
    // These strings are the stored format. Changing the spelling of one would leave the values of
    // existing profiles unread.
    const std::pair<const char*, int> plain[] = {{"playedCh_4", 1}, {"newFoodBook", 1}, {"newMyB", 1},
                                                 {"clicedMMB", 1},  {"mcSkip", 1},      {"clickedSkip", 1}};
    for (const auto& [key, value] : plain) EXPECT_EQ(prefs->GetInt(key), value) << key;
    EXPECT_EQ(guarded.GetInt("coin"), 340);
    EXPECT_EQ(user.coin(), 340);
    EXPECT_EQ(user.bestScore(), 12);
    EXPECT_EQ(user.myBestScore(), 9);
    EXPECT_EQ(user.nowCharacter(), 4);

    user.SetNew_MyBurger(false);
    EXPECT_EQ(prefs->GetInt("newMyB", -1), 0);  // false is stored as 0, not removed
}

TEST_F(ProfileTest, StoredCharacterOutsideTheRosterReadsAsTheStarter) {
    // The values are written straight into the store, so it is the read that must catch them. The
    // roster runs from 0 to 15, which makes 16 the first number past it.
    for (int stored : {-1, 16, 9999}) {
        guarded.SetInt("nowCh", stored);
        EXPECT_EQ(user.nowCharacter(), 0) << stored;
    }
}

TEST_F(ProfileTest, RenewBestScoreOnlyForAHigherScore) {
    std::vector<int> reported;
    user.SetBestScoreListener([&](int score) {
        EXPECT_EQ(user.bestScore(), score);  // stored before the reports run
        reported.push_back(score);
    });
    user.SetBestScore(25);
    // A tie is no record: 25 against 25 returns false and reports nothing, while 26 is stored and
    // reported once.
    EXPECT_FALSE(user.Renew_BestScore(25));
    EXPECT_FALSE(user.Renew_BestScore(3));
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(user.Renew_BestScore(26));
    EXPECT_EQ(user.bestScore(), 26);
    EXPECT_EQ(reported, std::vector<int>{26});
}

TEST_F(ProfileTest, SummonNeedsTheFullPrice) {
    // A summon costs 200, so 199 is the largest amount that is refused. A refusal leaves both the
    // coins and newCharacter as they were.
    user.SetCoin(199);
    user.SetNowCharacter(0);
    bool isNewHero = false;
    int newCharacter = -1;
    EXPECT_FALSE(user.Summon_NewHero(isNewHero, newCharacter));
    EXPECT_EQ(user.coin(), 199);
    EXPECT_EQ(newCharacter, -1);
    EXPECT_EQ(random.PendingInts(), 0u);
}

TEST_F(ProfileTest, SummonOfAnOwnedCharacterStillCostsAndSelectsIt) {
    user.SetCoin(450);
    user.SetChUnlock(5);
    random.QueueInt(5);
    // The flag comes back true for a character already owned and false for one gained now. Here
    // and in the next test it starts at the opposite value, so a call that never set it would
    // fail.
    bool isNewHero = false;
    int newCharacter = -1;
    ASSERT_TRUE(user.Summon_NewHero(isNewHero, newCharacter));
    EXPECT_EQ(newCharacter, 5);
    EXPECT_TRUE(isNewHero);  // a repeat
    EXPECT_EQ(user.coin(), 250);
    EXPECT_EQ(user.nowCharacter(), 5);
}

TEST_F(ProfileTest, SummonOfANewCharacterOwnsIt) {
    // Exactly the price, which must be enough and leaves 0 coins.
    user.SetCoin(200);
    random.QueueInt(7);
    bool isNewHero = true;
    int newCharacter = -1;
    ASSERT_TRUE(user.Summon_NewHero(isNewHero, newCharacter));
    EXPECT_FALSE(isNewHero);
    EXPECT_TRUE(user.IsChUnlocked(7));
    EXPECT_EQ(user.nowCharacter(), 7);
    EXPECT_EQ(user.coin(), 0);
}

TEST_F(ProfileTest, SummonNeverDrawsTheStarter) {
    // Pays for exactly two summons, one for each queued draw.
    user.SetCoin(400);
    random.QueueInt(0);   // the lowest draw the range allows
    random.QueueInt(99);  // the highest
    bool isNewHero = false;
    int lowest = -1;
    int highest = -1;
    ASSERT_TRUE(user.Summon_NewHero(isNewHero, lowest));
    ASSERT_TRUE(user.Summon_NewHero(isNewHero, highest));
    // The queued 0 and 99 come out as 1 and 15, so the draw ranges over 1 to 15 and leaves out
    // character 0.
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(highest, 15);
}

TEST_F(ProfileTest, SetNowChPlayedMarksTheSelectedCharacter) {
    user.SetNowCharacter(3);
    EXPECT_FALSE(user.IsChPlayed(3));
    // Takes no index; it marks whichever character is selected, here 3.
    user.SetNowChPlayed();
    EXPECT_TRUE(user.IsChPlayed(3));
}

TEST_F(ProfileTest, UnlockingATopBunNeverCountsAsNew) {
    user.Load();
    user.Unlock_FoodBook(FOOD_TYPE::Top, 4);
    const FoodInfo& top = user.foodbook()[0];
    EXPECT_TRUE(top.isUnlocked[4]);
    // A top bun is marked as clicked in the same step that unlocks it. That is why it never raises
    // the new-ingredient flag.
    EXPECT_TRUE(top.isClicked[4]);
    EXPECT_FALSE(user.new_FoodBook());
    EXPECT_FALSE(prefs->HasKey("newFoodBook"));
    // The entry is the food type and the slot, so Top (0) with slot 4 gives "0:4".
    EXPECT_EQ(disk->Durable().GetString("json.unlocks"), "0:4");  // saved, without the whole document

    auto restarted = Reopen();
    restarted->Load();
    // Load has to apply the separate unlock entry, since the unlock did not write the document.
    // Both flags return from that one entry.
    EXPECT_TRUE(restarted->foodbook()[0].isUnlocked[4]);
    EXPECT_TRUE(restarted->foodbook()[0].isClicked[4]);
}

TEST_F(ProfileTest, UnlockingAnyOtherNewIngredientSetsTheFlag) {
    user.Load();
    for (FOOD_TYPE type :
         {FOOD_TYPE::Bottom, FOOD_TYPE::Meat, FOOD_TYPE::Cheese, FOOD_TYPE::Vegetable, FOOD_TYPE::Sauce}) {
        // Lowered before each type, because the flag raised by the previous unlock would otherwise
        // satisfy the check.
        user.SetNew_FoodBook(false);
        user.Unlock_FoodBook(type, 9);
        const FoodInfo& food = user.foodbook()[static_cast<std::size_t>(type)];
        EXPECT_TRUE(food.isUnlocked[9]) << ToString(type);
        EXPECT_FALSE(food.isClicked[9]) << ToString(type);
        EXPECT_TRUE(user.new_FoodBook()) << ToString(type);
    }
}

TEST_F(ProfileTest, UnlockingAnUnlockedIngredientChangesNothing) {
    user.Load();
    user.Unlock_FoodBook(FOOD_TYPE::Meat, 2);
    user.Clicked_FoodBook(FOOD_TYPE::Meat, 2);
    // Lowered so that a second unlock raising the flag again would be noticed.
    user.SetNew_FoodBook(false);
    prefs->DeleteKey("json");

    user.Unlock_FoodBook(FOOD_TYPE::Meat, 2);
    EXPECT_FALSE(prefs->HasKey("json"));  // not saved
    EXPECT_FALSE(user.new_FoodBook());
    EXPECT_TRUE(user.foodbook()[2].isClicked[2]);
}

TEST_F(ProfileTest, FoodBookSlotsOutsideTheBookAreRefused) {
    user.Load();
    // FOOD_INDEX_MAX is a count and so one past the last slot. Likewise, type 6 below is one past
    // Sauce.
    EXPECT_THROW(user.Unlock_FoodBook(FOOD_TYPE::Meat, FOOD_INDEX_MAX), std::out_of_range);
    EXPECT_THROW(user.Clicked_FoodBook(FOOD_TYPE::Sauce, -1), std::out_of_range);
    EXPECT_THROW(user.Unlock_FoodBook(static_cast<FOOD_TYPE>(6), 0), std::out_of_range);
}

TEST_F(ProfileTest, NewFoodBookIgnoresTopBuns) {
    user.Load();
    // Written into the book directly, because Unlock_FoodBook would mark a top bun as clicked and
    // this state could not be reached.
    user.foodbook()[0].isUnlocked[3] = true;  // unlocked, never opened
    user.SetNew_FoodBook(true);
    // Recomputes the flag from the book: it is raised when some slot outside Top is unlocked but
    // not yet clicked. With only a top bun waiting, the flag set just before is lowered.
    user.Set_NewFoodBook();
    EXPECT_FALSE(user.new_FoodBook());

    // The last slot of the last type, so the search has to reach the very end of the book.
    user.foodbook()[static_cast<std::size_t>(FOOD_TYPE::Sauce)].isUnlocked[127] = true;
    user.Set_NewFoodBook();
    EXPECT_TRUE(user.new_FoodBook());
    user.Clicked_FoodBook(FOOD_TYPE::Sauce, 127);
    user.Set_NewFoodBook();
    EXPECT_FALSE(user.new_FoodBook());
}

TEST_F(ProfileTest, SkipBadgeStaysOffBelowABestOfThree) {
    struct Case {
        int best;
        bool clickedSkip;
        bool expected;
    };
    // Below a best of 3 the answer is true whatever is stored. From 3 on it is the stored flag, so
    // {3, false} gives false and {3, true} gives true.
    const Case cases[] = {{0, false, true},  {1, false, true}, {2, false, true},  {2, true, true},
                          {3, false, false}, {3, true, true},  {40, false, false}};
    for (const Case& c : cases) {
        user.SetBestScore(c.best);
        user.SetIsClickedSkip(c.clickedSkip);
        EXPECT_EQ(user.clicked_Skip(), c.expected) << "best " << c.best << " clickedSkip " << c.clickedSkip;
    }
    user.SetBestScore(5);
    user.SetClicked_Skip(true);
    // The last case left the stored flag false, so the true seen here comes from SetClicked_Skip,
    // which writes the same flag.
    EXPECT_TRUE(user.isClickedSkip());
}

TEST_F(ProfileTest, TheThirtyFirstSavedBurgerDropsTheOldest) {
    user.Load();
    user.SetNowCharacter(6);
    // Titles run from 0 to 30 and the list holds 30, so "burger 0" is pushed out. The fillings
    // cycle through 0 to 3, which gives neighbouring burgers different layers.
    for (int i = 0; i < 31; ++i) user.Register_MyBurger(Layers(i % 4), "burger " + std::to_string(i));

    const auto& list = user.replayMyBurger();
    ASSERT_EQ(list.size(), 30u);
    EXPECT_EQ(list.front().title, "burger 1");
    EXPECT_EQ(list.back().title, "burger 30");
    EXPECT_EQ(list.back().stage, 4);  // 30 % 4 fillings + two buns
    EXPECT_EQ(list.back().burgerInfo, Layers(2));
    EXPECT_EQ(list.back().character, 6);
    EXPECT_FALSE(list.back().isReplayed);
    EXPECT_TRUE(user.new_MyBurger());

    const auto reopened = Reopen();
    reopened->Load();
    EXPECT_EQ(reopened->replayMyBurger(), list);
}

TEST_F(ProfileTest, ReplayingSavedBurgersClearsTheBadgeWhenAllAreSeen) {
    user.Load();
    user.Register_MyBurger(Layers(1), "a");
    user.Register_MyBurger(Layers(2), "b");
    prefs->DeleteKey("json");

    // Two burgers are saved, so 2 is the first index past the end. Bad indices are ignored here,
    // unlike in Delete_MyBurger, which throws.
    user.Set_Replayed_MyBurger(2);  // past the end: nothing at all
    user.Set_Replayed_MyBurger(-1);
    EXPECT_FALSE(prefs->HasKey("json"));
    EXPECT_TRUE(user.new_MyBurger());

    user.Set_Replayed_MyBurger(0);
    EXPECT_TRUE(user.replayMyBurger()[0].isReplayed);
    EXPECT_TRUE(prefs->HasKey("json"));
    EXPECT_TRUE(user.new_MyBurger());  // "b" still unseen
    user.Set_Replayed_MyBurger(1);
    EXPECT_FALSE(user.new_MyBurger());
}

TEST_F(ProfileTest, DeletingASavedBurger) {
    user.Load();
    user.Register_MyBurger(Layers(1), "a");
    user.Register_MyBurger(Layers(2), "b");
    user.Delete_MyBurger(0);
    ASSERT_EQ(user.replayMyBurger().size(), 1u);
    EXPECT_EQ(user.replayMyBurger()[0].title, "b");
    EXPECT_TRUE(user.new_MyBurger());  // left for the list to recompute when it closes
    // One burger is left after the deletion, so index 1, valid a moment ago, is now past the end.
    EXPECT_THROW(user.Delete_MyBurger(1), std::out_of_range);
}

TEST_F(ProfileTest, BestBurgerIsRecordedUnseenAndSavedOnceSeen) {
    user.Load();
    user.SetNowCharacter(2);
    // The stage is passed in and kept as given: 17 here, although Layers(5) has seven layers.
    // Register_MyBurger instead takes the stage from the number of layers.
    user.Register_BestBurger(17, Layers(5));
    const ReplayBurger& best = user.replayBestBurger();
    EXPECT_EQ(best.stage, 17);
    EXPECT_EQ(best.character, 2);
    EXPECT_EQ(best.burgerInfo, Layers(5));
    EXPECT_TRUE(best.title.empty());
    EXPECT_FALSE(best.isReplayed);

    user.Set_Replayed_BestBurger();
    EXPECT_TRUE(user.replayBestBurger().isReplayed);
    // Removed after the first call has saved, so the key can only come back if the second call
    // writes again.
    prefs->DeleteKey("json");
    user.Set_Replayed_BestBurger();  // unchanged: not saved again
    EXPECT_FALSE(prefs->HasKey("json"));
}

TEST_F(ProfileTest, ProfileSurvivesARestart) {
    user.Load();
    user.Unlock_FoodBook(FOOD_TYPE::Cheese, 11);
    // The quotes need escaping in JSON and the Korean text takes several bytes per character; both
    // must come back unchanged.
    user.Register_MyBurger(Layers(3), "Tower \"of\" 한국어");
    user.Register_BestBurger(40, Layers(7));

    const auto reopened = Reopen();
    reopened->Load();
    EXPECT_EQ(reopened->mSaveData, user.mSaveData);
    EXPECT_TRUE(reopened->LastLoadReport().Clean());
}

TEST_F(ProfileTest, PlaceholderBestBurgerReadsBackWithAnEmptyLayerList) {
    user.Load();
    user.Save();
    const std::string text = prefs->GetString("json");
    // An empty list is printed as a bare pair of brackets on the member's own line.
    EXPECT_NE(text.find("\"burgerInfo\": []"), std::string::npos);

    const auto reopened = Reopen();
    reopened->Load();
    EXPECT_TRUE(reopened->replayBestBurger().burgerInfo.empty());
    EXPECT_TRUE(reopened->replayBestBurger().isReplayed);
}

TEST(SaveDocument, PrettyPrintedInDeclarationOrder) {
    SaveData data;
    data.mFoodbook = SaveData::NewFoodbook();
    data.mReplayBestBurger = {3, 12, {{FOOD_TYPE::Bottom, 0}, {FOOD_TYPE::Top, 0}}, "", false};
    const std::string text = SaveDocument::Write(data);

    // rfind with position 0 can only match at the very start, so this checks how the text begins.
    EXPECT_EQ(text.rfind("{\n    \"mFoodbook\": [\n", 0), 0u) << text.substr(0, 40);
    const auto at = [&](const char* member) { return text.find(member); };
    EXPECT_LT(at("\"mFoodbook\""), at("\"mReplayMyBurger\""));
    EXPECT_LT(at("\"mReplayMyBurger\""), at("\"mReplayBestBurger\""));
    EXPECT_LT(at("\"isUnlocked\""), at("\"isClicked\""));
    const auto best = at("\"mReplayBestBurger\"");
    // Searches from the best burger onwards, because saved burgers use the same member names and
    // come earlier in the document.
    const auto after = [&](const char* member) { return text.find(member, best); };
    EXPECT_LT(after("\"character\": 3"), after("\"stage\": 12"));
    EXPECT_LT(after("\"stage\""), after("\"burgerInfo\""));
    EXPECT_LT(after("\"burgerInfo\""), after("\"title\": \"\""));
    EXPECT_LT(after("\"title\""), after("\"isReplayed\": false"));
    EXPECT_LT(after("\"type\": 1"), after("\"index\": 0"));
}

TEST(SaveDocument, LayoutIsExactlyNlohmannsPrettyPrint) {
    // A default SaveData has empty lists, which are laid out differently from filled ones, so both
    // forms are compared.
    SaveData empty;
    SaveData full;
    full.mFoodbook = SaveData::NewFoodbook();
    full.mFoodbook[4].isClicked[100] = true;
    // The title mixes quotes, a backslash, a tab, a newline, a control character and text outside
    // ASCII, so each kind of escaping is compared with the library's.
    full.mReplayMyBurger.push_back(
        {15, 3, {{FOOD_TYPE::Bottom, 0}, {FOOD_TYPE::Sauce, 12}}, "say \"hi\"\\ \t\n\x01 버거 é", true});
    full.mReplayMyBurger.push_back({0, 0, {}, "", false});
    full.mReplayBestBurger = {2, -7, {{FOOD_TYPE::Top, 2147483647}}, "", false};
    for (const SaveData* data : {&empty, &full}) {
        const std::string text = SaveDocument::Write(*data);
        // ordered_json keeps the members in the order it read them, where plain json would sort
        // them by name. The texts match only if indentation, escapes and number formats agree as
        // well.
        EXPECT_EQ(text, nlohmann::ordered_json::parse(text).dump(4));
    }
}

TEST(SaveDocument, ATitleThatIsNoUtf8StillSaves) {
    SaveData data;
    // The byte 0xFF never occurs in UTF-8. It is replaced while writing, so one bad title cannot
    // stop the whole save, and the document reads back without a problem.
    data.mReplayBestBurger.title = "bad \xff byte";
    const std::string text = SaveDocument::Write(data);
    SaveData back;
    EXPECT_TRUE(SaveDocument::Overlay(text, back).Clean());
    EXPECT_EQ(back.mReplayBestBurger.title, "bad \xEF\xBF\xBD byte");  // U+FFFD
}

TEST(SaveDocument, ReadingOverlaysOnlyTheMembersPresent) {
    SaveData data;
    data.mFoodbook = SaveData::NewFoodbook();
    data.mFoodbook[2].isUnlocked[1] = true;
    data.mReplayMyBurger.push_back({1, 3, {}, "kept", true});
    data.mReplayBestBurger = {4, 20, {{FOOD_TYPE::Bottom, 2}}, "", false};

    const DocumentReport report =
        SaveDocument::Overlay(R"({"mReplayBestBurger": {"stage": 21, "isReplayed": true}})", data);
    EXPECT_TRUE(report.Clean());
    EXPECT_TRUE(data.mFoodbook[2].isUnlocked[1]);
    ASSERT_EQ(data.mReplayMyBurger.size(), 1u);
    EXPECT_EQ(data.mReplayMyBurger[0].title, "kept");
    // Only the two members named in the text change: the stage goes from 20 to 21 and the burger
    // counts as replayed, while its character and its one layer stay.
    EXPECT_EQ(data.mReplayBestBurger.stage, 21);
    EXPECT_TRUE(data.mReplayBestBurger.isReplayed);
    EXPECT_EQ(data.mReplayBestBurger.character, 4);
    EXPECT_EQ(data.mReplayBestBurger.burgerInfo.size(), 1u);
}

}  // namespace
}  // namespace bunstack
