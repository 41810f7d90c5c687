// What reaches the disk when the profile changes: the changes of one player
// action together or not at all, first unlocks without the whole document,
// and counters that stop at their limit.

#include "data/save_document.hpp"
#include "profile_fixture.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace bunstack {
namespace {

using engine::PrefsFault;
using testing::ProfileTest;

// The smallest burger these tests save: a bottom bun, one filling and a top bun.
std::vector<BurgerInfo> ThreeLayers() {
    return {{FOOD_TYPE::Bottom, 1}, {FOOD_TYPE::Meat, 2}, {FOOD_TYPE::Top, 1}};
}

TEST_F(ProfileTest, ASummonIsOneWriteAndADiskThatRefusesItGetsNoneOfIt) {
    // Each summon takes 200 coins, so 450 goes to 250 and then 50. The queued draws make the first
    // summon bring character 5 and the second 7. The coins are set before the writes are counted.
    user.Load();
    user.SetCoin(450);
    random.QueueInt(5);
    random.QueueInt(7);
    bool again = false;
    int drawn = -1;

    const std::size_t before = disk->Writes();
    ASSERT_TRUE(user.Summon_NewHero(again, drawn));
    EXPECT_EQ(disk->Writes(), before + 1) << "paid, owned and selected in one write";

    // From here the disk refuses writes, yet the summon still succeeds in memory. What the disk
    // holds must stay at the state after the first summon, with no mix of new coins and old
    // character.
    disk->FailWith(PrefsFault{PrefsFault::Cause::DiskFull, "database or disk is full"});
    ASSERT_TRUE(user.Summon_NewHero(again, drawn));
    EXPECT_EQ(user.coin(), 50);  // the game goes on with what it holds
    EXPECT_EQ(user.nowCharacter(), 7);
    {
        const auto restart = Restart();  // a kill now: the first summon whole, the second not at all
        EXPECT_EQ(restart->user.coin(), 250);
        EXPECT_TRUE(restart->user.IsChUnlocked(5));
        EXPECT_FALSE(restart->user.IsChUnlocked(7));
        EXPECT_EQ(restart->user.nowCharacter(), 5);
    }

    disk->FailWith(std::nullopt);
    // The refused changes are still pending, so one flush after the disk recovers is enough to
    // store the second summon without repeating it.
    EXPECT_TRUE(prefs->Flush());
    const auto restart = Restart();
    EXPECT_EQ(restart->user.coin(), 50);
    EXPECT_TRUE(restart->user.IsChUnlocked(7));
    EXPECT_EQ(restart->user.nowCharacter(), 7);
}

// Every profile operation that changes more than one stored value.
struct ActionCase {
    const char* name;
    std::function<void(UserData&)> prepare;
    std::function<void(UserData&)> act;
};

TEST_F(ProfileTest, EachActionThatChangesSeveralValuesWritesThemAsOne) {
    const ActionCase cases[] = {
        {"first unlock of a filling", [](UserData&) {},
         [](UserData& u) { u.Unlock_FoodBook(FOOD_TYPE::Cheese, 4); }},
        {"saving a custom burger", [](UserData&) {},
         [](UserData& u) { u.Register_MyBurger(ThreeLayers(), "tower"); }},
        {"viewing the last unseen saved burger",
         [](UserData& u) { u.Register_MyBurger(ThreeLayers(), "tower"); },
         [](UserData& u) { u.Set_Replayed_MyBurger(0); }},
        {"a save that takes in the unlocks", [](UserData& u) { u.Unlock_FoodBook(FOOD_TYPE::Meat, 1); },
         [](UserData& u) { u.Clicked_FoodBook(FOOD_TYPE::Meat, 1); }},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new profile over the same stores, so it loads whatever the earlier
        // cases saved.
        UserData profile(*prefs, guarded, random);
        profile.Load();
        c.prepare(profile);
        // Counted after loading and preparing, as both can write. One write is required and not at
        // most one, so an action that stored nothing would fail too.
        const std::size_t before = disk->Writes();
        c.act(profile);
        EXPECT_EQ(disk->Writes(), before + 1);
    }
}

// Loading from an empty store is itself a change: character 0 is stored as played and unlocked.
// Both must arrive in one write, so that a kill during the first start cannot leave half a
// starter.
TEST_F(ProfileTest, AFirstRunWritesTheStarterInOneGo) {
    const std::size_t before = disk->Writes();
    user.Load();
    EXPECT_EQ(disk->Writes(), before + 1);
    EXPECT_EQ(disk->Durable().GetInt("playedCh_0"), 1);
    EXPECT_TRUE(disk->Durable().HasKey("unlockCh_0"));
}

TEST_F(ProfileTest, FirstUnlocksReachTheDiskWithoutTheDocument) {
    user.Load();
    user.Unlock_FoodBook(FOOD_TYPE::Bottom, 2);
    user.Unlock_FoodBook(FOOD_TYPE::Meat, 7);
    user.Unlock_FoodBook(FOOD_TYPE::Top, 2);
    EXPECT_FALSE(disk->Durable().HasKey("json")) << "no document rewritten per unlock";
    // The journal lists type:number pairs in the order of unlocking. Top is 0, Bottom is 1 and
    // Meat is 2, so Meat 7 appears as 2:7. The flag for new entries is stored beside it.
    EXPECT_EQ(disk->Durable().GetString("json.unlocks"), "1:2,2:7,0:2");
    EXPECT_EQ(disk->Durable().GetInt("newFoodBook"), 1);

    {
        // This profile sees only what was written, and no document exists yet, so every unlock
        // here was rebuilt from the journal. The meat is still unopened because the journal marks
        // only top buns as opened.
        const auto restart = Restart();
        const auto& book = restart->user.foodbook();
        EXPECT_TRUE(book[1].isUnlocked[2]);
        EXPECT_TRUE(book[2].isUnlocked[7]);
        EXPECT_FALSE(book[2].isClicked[7]);
        EXPECT_TRUE(book[0].isUnlocked[2]);
        EXPECT_TRUE(book[0].isClicked[2]) << "a top bun is opened as it is unlocked";
    }

    // The next save of the document takes them in; its layout is the usual one.
    user.Register_BestBurger(4, ThreeLayers());
    // The journal goes once the document holds its entries, and the second restart below proves
    // that the unlocks now come from the document alone.
    EXPECT_FALSE(disk->Durable().HasKey("json.unlocks"));
    EXPECT_EQ(disk->Durable().GetString("json"), SaveDocument::Write(user.mSaveData));
    const auto restart = Restart();
    EXPECT_TRUE(restart->user.foodbook()[2].isUnlocked[7]);
}

TEST_F(ProfileTest, AnUnreadableUnlockIsSkippedAndTheJournalKept) {
    // The first entry is well formed and must take effect although others cannot be read, such as
    // zz, which has no colon. The whole string is kept under a second key, good entry included,
    // and a later save must not remove it.
    prefs->SetString("json.unlocks", "2:1,zz,9:0,3:200,4:");
    user.Load();
    EXPECT_TRUE(user.foodbook()[2].isUnlocked[1]);
    EXPECT_EQ(prefs->GetString("json.unlocks.unreadable"), "2:1,zz,9:0,3:200,4:");
    EXPECT_FALSE(warnings.empty());
    user.Save();
    EXPECT_EQ(prefs->GetString("json.unlocks.unreadable"), "2:1,zz,9:0,3:200,4:");
}

TEST_F(ProfileTest, CoinsStopAtTheMostAnIntHolds) {
    // There is room for only 3 more coins, so adding 10 must stop at the limit; plain int addition
    // would overflow, which is undefined in C++. The last lines check that ordinary sums are
    // unaffected.
    user.SetCoin(INT_MAX - 3);
    user.AddCoin(10);
    EXPECT_EQ(user.coin(), INT_MAX);
    user.AddCoin(1);
    EXPECT_EQ(user.coin(), INT_MAX);
    user.SetCoin(5);
    user.AddCoin(20);
    EXPECT_EQ(user.coin(), 25);
}

}  // namespace
}  // namespace bunstack
