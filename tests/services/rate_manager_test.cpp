/*
 * Checks when the rating prompt appears after a game over and what ends it. The game-over count
 * and the rated flag live in preferences, and the static RateManager functions read and write them
 * there. The prompt comes back while the flag is 0, and opening the store page sets the flag.
 */
#include "services/rate_manager.hpp"

#include "services/facebook_manager.hpp"
#include "services_test.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bunstack {
namespace {

class RateManagerTest : public testing::ServicesTest {
protected:
    // What the game over screen does: count, then ask.
    bool GameOver() {
        // The count goes up before the question is asked, so the first game over is judged as
        // count 1.
        RateManager::SetRateCount(RateManager::rateCount() + 1);
        return RateManager::showRatePopup();
    }
};

// The prompt comes at 2, 7 and 15, then at multiples of 8 from 24 on.
TEST_F(RateManagerTest, ThePromptComesAtTheListedGameOvers) {
    Boot();
    std::vector<int> prompted;
    for (int count = 1; count <= 48; ++count) {
        if (GameOver()) prompted.push_back(count);
    }
    // 16 is a multiple of 8 but below 17.
    EXPECT_EQ(prompted, (std::vector<int>{2, 7, 15, 24, 32, 40, 48}));
    EXPECT_EQ(Prefs().GetInt("rateCount"), 48);
}

TEST_F(RateManagerTest, DecliningKeepsThePromptComingBack) {
    Boot();
    // One below a listed count, because GameOver adds one: 6 becomes 7, and later 14 becomes 15.
    RateManager::SetRateCount(6);
    EXPECT_TRUE(GameOver());
    EXPECT_FALSE(RateManager::isRated());
    RateManager::SetRateCount(14);
    EXPECT_TRUE(GameOver());
}

TEST_F(RateManagerTest, OpeningTheStorePageEndsThePromptForGood) {
    Boot();
    RateManager::SetRateCount(2);
    RateManager::Open();
    EXPECT_EQ(Prefs().GetInt("RATE"), 1);
    EXPECT_EQ(harness->Platform().OpenedLinks(),
              std::vector<std::string>{"https://store.bunstack.example/app/bunstack"});
    // These counts would prompt an unrated player; 1000 is 8 times 125.
    for (int count : {2, 7, 15, 24, 32, 1000}) {
        RateManager::SetRateCount(count);
        EXPECT_FALSE(RateManager::showRatePopup()) << count;
    }
}

TEST_F(RateManagerTest, RatedReadsAnyNonZeroValue) {
    Boot();
    // Seven still counts as rated, while clearing the flag writes exactly 0.
    Prefs().SetInt("RATE", 7);
    EXPECT_TRUE(RateManager::isRated());
    RateManager::SetIsRated(false);
    EXPECT_EQ(Prefs().GetInt("RATE"), 0);
}

TEST_F(RateManagerTest, ThePageLinkOpensThroughThePlatform) {
    Boot();
    FacebookManager::OpenFacebookPage();
    EXPECT_EQ(harness->Platform().OpenedLinks(),
              std::vector<std::string>{"https://social.bunstack.example/bunstack"});
    EXPECT_FALSE(RateManager::isRated());
}

TEST(RateManagerOutsideTheGame, NeedsARunningWorld) {
    // With no instances registered there are no preferences to read. The error has to name
    // RateManager so that the caller can be found.
    InstanceRegistry::ResetAll();
    try {
        RateManager::showRatePopup();
        FAIL() << "expected a logic_error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("RateManager"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace bunstack
