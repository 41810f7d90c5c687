// The end of a game changes the best score, the best burger, the played
// character and the rating count; the disk gets all of them or none.

#include "engine/prefs_memory.hpp"
#include "engine/ui/label.hpp"
#include "game_over_fixture.hpp"

namespace bunstack::game_over_test {
namespace {

const Burger kLast = {{FOOD_TYPE::Bottom, 0}, {FOOD_TYPE::Meat, 1}, {FOOD_TYPE::Top, 0}};

// A playScore of 6 scores 5 and beats the best of 2, so this one ending touches the best score,
// its burger, the played mark and the rating count together.
TEST_F(GameOverTest, WhatAGamesEndChangesIsOneWrite) {
    User().SetBestScore(2);
    User().SetNowCharacter(0);
    // Removed so that the 1 found on the disk below has to come from this game.
    H().Prefs().DeleteKey("playedCh_0");
    // Counted after the setters above, so their own writes stay out of the difference.
    const std::size_t before = H().Disk().Writes();
    EndGame(6, kLast);
    ASSERT_EQ(User().bestScore(), 5);
    EXPECT_EQ(H().Disk().Writes(), before + 1);
    const engine::PrefsValues& disk = H().Disk().Durable();
    EXPECT_EQ(disk.GetString("best"), H().Prefs().GetString("best"));
    EXPECT_EQ(disk.GetString("json"), H().Prefs().GetString("json"));
    EXPECT_EQ(disk.GetInt("playedCh_0"), 1);
    EXPECT_EQ(disk.GetInt("rateCount"), 1);
}

TEST_F(GameOverTest, ADiskThatRefusesTheEndOfAGameGetsNoneOfItAndTheScreenStillComesUp) {
    User().SetBestScore(2);
    // Read from memory but compared with the disk later, so the best of 2 must already be stored
    // there.
    const std::string bestBefore = H().Prefs().GetString("best");
    const std::string documentBefore = H().Prefs().GetString("json");
    H().Disk().FailWith(engine::PrefsFault{engine::PrefsFault::Cause::DiskFull, "database or disk is full"});
    EndGame(6, kLast);

    EXPECT_EQ(Over()._score->Text(), "5");
    EXPECT_EQ(User().bestScore(), 5);
    EXPECT_EQ(H().Disk().Durable().GetString("best"), bestBefore);
    EXPECT_EQ(H().Disk().Durable().GetString("json"), documentBefore);
    EXPECT_FALSE(H().Disk().Durable().HasKey("rateCount"));

    // With the fault lifted, the values kept in memory go out on the next Flush; the refused write
    // did not lose them.
    H().Disk().FailWith(std::nullopt);
    EXPECT_TRUE(H().Prefs().Flush());
    EXPECT_EQ(H().Disk().Durable().GetString("best"), H().Prefs().GetString("best"));
    EXPECT_EQ(H().Disk().Durable().GetString("json"), H().Prefs().GetString("json"));
}

}  // namespace
}  // namespace bunstack::game_over_test
