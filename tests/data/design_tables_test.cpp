/*
 * Pins the game's balance tables: burger lengths, coins and time limits by score, and the wrapper
 * that picks the time table from the current mode. Most tests list the scores on both sides of a
 * threshold, so a limit moved by one fails. Lengths come in blocks of five scores around a centre
 * length. Coins are checked per burger and again as a running sum, and scores outside the table
 * must fall back to its nearest end.
 */
#include "data/design_tables.hpp"

#include "data/hard_data.hpp"
#include "engine/log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bunstack {
namespace {

TEST(DesignTables, BurgerLengthRows) {
    struct Block {
        int firstScore;
        std::vector<int> lengths;
    };
    // Scores go in fives, with the row being (score - 1) / 5. From score 6 the five places take
    // 0.8, 0.9, 1, 1.1 and 1.2 times the centre, cut to a whole number: centre 12 gives 9.6, 10.8,
    // 12, 13.2 and 14.4, so 9, 10, 12, 13 and 14. The first block does not follow this, since 0.8
    // times its centre of 3 would give 2.
    const Block blocks[] = {
        {1, {3, 3, 4, 4, 5}},
        {6, {4, 5, 6, 6, 7}},              // centre 6
        {11, {6, 7, 8, 8, 9}},             // centre 8
        {16, {8, 9, 10, 11, 12}},          // centre 10
        {21, {9, 10, 12, 13, 14}},         // centre 12
        {81, {28, 32, 36, 39, 43}},        // centre 36
        {86, {29, 33, 37, 40, 44}},        // centre 37
        {995, {261, 175, 197, 219, 240}},  // 995 closes the block of 218; 996.. use 219
    };
    for (const Block& block : blocks) {
        for (std::size_t i = 0; i < block.lengths.size(); ++i) {
            const int score = block.firstScore + static_cast<int>(i);
            EXPECT_EQ(DesignTables::GetBurgerLength(score), block.lengths[i]) << "score " << score;
        }
    }
}

TEST(DesignTables, StageStackLengthRule) {
    // These rows fit 2 * row + 4 from row 1 to 16 and row + 20 from there on; both give 36 at row
    // 16, where the growth slows. Row 0 is an exception with 3 instead of 4.
    const std::pair<int, int> rows[] = {{0, 3}, {1, 6}, {15, 34}, {16, 36}, {17, 37}, {198, 218}, {199, 219}};
    for (const auto& [row, length] : rows)
        EXPECT_EQ(DesignTables::StageStackLength(row), length) << "row " << row;
}

TEST(DesignTables, BurgerLengthStaysInsideTheTableForAnyScore) {
    // Below 1 the first block's centre is scaled by 1.2; past the last block
    // the last centre holds.
    EXPECT_EQ(DesignTables::GetBurgerLength(0), 3);
    // Scores 0 and -1000 both give 3 * 1.2 = 3.6, cut to 3. Above the table the place within the
    // five still counts: 1001 is a first place, 0.8 * 219 = 175, and two thousand million is a
    // fifth place like 1000.
    EXPECT_EQ(DesignTables::GetBurgerLength(-1000), 3);
    EXPECT_EQ(DesignTables::GetBurgerLength(1001), 175);
    EXPECT_EQ(DesignTables::GetBurgerLength(2'000'000'000), DesignTables::GetBurgerLength(1000));
}

// Collects log lines for as long as it lives. The sink holds a pointer to this object, so the
// destructor must remove it; doing so there also covers a test that stops early at a failed
// ASSERT.
class LogCapture {
public:
    // The old setting is read before logging is switched on, so the destructor can put it back.
    // Each line is copied into a string, because the view passed to the sink need not outlive the
    // call.
    LogCapture() : mWasEnabled(engine::IsLogEnabled()) {
        engine::SetLogEnabled(true);
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() {
        engine::SetLogSink({});
        engine::SetLogEnabled(mWasEnabled);
    }
    std::vector<std::string> lines;

private:
    bool mWasEnabled;
};

TEST(DesignTables, BurgerLengthLogsTheCentreFromScoreSix) {
    LogCapture log;
    DesignTables::GetBurgerLength(5);
    EXPECT_TRUE(log.lines.empty());
    DesignTables::GetBurgerLength(6);
    DesignTables::GetBurgerLength(999);
    // An ASSERT, because the next two checks index into the lines and would read past the end if
    // one were missing.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], "Center : 6 (score - 1) / 5 : 1");
    EXPECT_EQ(log.lines[1], "Center : 219 (score - 1) / 5 : 199");
}

TEST(DesignTables, CoinsPerBurgerThresholds) {
    const std::pair<int, int> cases[] = {{-3, 0},  {0, 0},   {1, 1},   {10, 1},  {11, 2},  {30, 2},
                                         {31, 3},  {60, 3},  {61, 4},  {120, 4}, {121, 5}, {220, 5},
                                         {221, 6}, {520, 6}, {521, 7}, {999, 7}};
    for (const auto& [score, coins] : cases) EXPECT_EQ(DesignTables::GetCoin_Stage(score), coins) << score;
}

TEST(DesignTables, GameTotalIsTheSumOfThePerBurgerCoins) {
    // Each total builds on the one before: 10 burgers at 1 coin make 10, the next 20 at 2 coins
    // bring 50, the next 30 at 3 coins bring 140. The last step is 2680 + 479 * 7 = 6033.
    const std::pair<int, int> cases[] = {{-1, 0},   {0, 0},     {10, 10},   {11, 12},    {30, 50},
                                         {60, 140}, {120, 380}, {220, 880}, {520, 2680}, {999, 6033}};
    for (const auto& [score, total] : cases)
        EXPECT_EQ(DesignTables::GetTotalCoin_GameOver(score), total) << score;

    // Adds up the per-burger coins for every score, so the two functions cannot drift apart
    // between the listed totals. It stops at the first mismatch, since the scores after it would
    // probably fail as well.
    int running = 0;
    for (int score = 1; score <= DesignTables::maxScore; ++score) {
        running += DesignTables::GetCoin_Stage(score);
        ASSERT_EQ(DesignTables::GetTotalCoin_GameOver(score), running) << score;
    }
}

// One line of a time table. The range includes both ends, and outside play it counts layers, not
// burgers.
struct TimeRow {
    int firstBurger;
    int lastBurger;
    float bar;
    float wrong;
    float correct;
};

TEST(DesignTables, TimeTableInPlay) {
    // A wrong pick costs 8% of the bar at burger 1, one point more with each burger up to 14% at
    // burger 7, and 14.5% from burger 8 on. A correct pick returns more than a wrong one costs in
    // every row; from burger 8 it is 16.5%, so a bar of 7.0 gives 1.015 and 1.155.
    const TimeRow rows[] = {
        {1, 1, 20.0f, 1.6f, 2.0f},           {2, 2, 15.0f, 1.35f, 1.65f},
        {3, 3, 10.0f, 1.0f, 1.2f},           {4, 4, 10.0f, 1.1f, 1.3f},
        {5, 5, 8.0f, 0.96f, 1.12f},          {6, 6, 8.0f, 1.04f, 1.28f},
        {7, 7, 7.0f, 0.98f, 1.134f},         {8, 8, 7.0f, 1.015f, 1.155f},
        {9, 11, 6.0f, 0.87f, 0.99f},         {12, 14, 5.0f, 0.725f, 0.825f},
        {15, 18, 4.75f, 0.68875f, 0.78375f}, {19, 999, 4.5f, 0.6525f, 0.7425f},
    };
    for (const TimeRow& row : rows) {
        for (int score : {row.firstBurger, row.lastBurger}) {
            SCOPED_TRACE("burger " + std::to_string(score));
            EXPECT_FLOAT_EQ(DesignTables::GetMaxTime(score, PlayMode::Play), row.bar);
            EXPECT_FLOAT_EQ(DesignTables::GetMissMinusTime(score, PlayMode::Play), row.wrong);
            EXPECT_FLOAT_EQ(DesignTables::GetMatchPlusTime(score, PlayMode::Play), row.correct);
        }
    }
}

TEST(DesignTables, TimeInPlayBelowTheFirstBurgerUsesTheFirstRow) {
    for (int score : {0, -1, -500}) {
        EXPECT_FLOAT_EQ(DesignTables::GetMaxTime(score, PlayMode::Play), 20.0f) << score;
        EXPECT_FLOAT_EQ(DesignTables::GetMissMinusTime(score, PlayMode::Play), 1.6f) << score;
        EXPECT_FLOAT_EQ(DesignTables::GetMatchPlusTime(score, PlayMode::Play), 2.0f) << score;
    }
}

TEST(DesignTables, TimeOutsidePlayDependsOnlyOnTheLayerCount) {
    const PlayMode modes[] = {PlayMode::Main,         PlayMode::MakeMyBurger, PlayMode::BestBurgerView,
                              PlayMode::MyBurgerView, PlayMode::Character,    PlayMode::GameOver};
    // The same two rows must hold for each of the listed modes. The change falls between 30 and 31
    // layers, so both sides of it are tested.
    const TimeRow rows[] = {{1, 30, 4.5f, 0.6525f, 0.7425f}, {31, 999, 6.0f, 0.87f, 0.99f}};
    for (PlayMode mode : modes) {
        for (const TimeRow& row : rows) {
            for (int layers : {row.firstBurger, row.lastBurger}) {
                SCOPED_TRACE(std::string(ToString(mode)) + " " + std::to_string(layers) + " layers");
                EXPECT_FLOAT_EQ(DesignTables::GetMaxTime(layers, mode), row.bar);
                EXPECT_FLOAT_EQ(DesignTables::GetMissMinusTime(layers, mode), row.wrong);
                EXPECT_FLOAT_EQ(DesignTables::GetMatchPlusTime(layers, mode), row.correct);
            }
        }
    }
}

TEST(HardData, LooksUpTheModeItIsGiven) {
    PlayMode mode = PlayMode::Play;
    // The provider captures the variable by reference and is asked at each lookup, so changing the
    // mode is enough to switch tables on the same object.
    HardData tables([&mode] { return mode; });
    EXPECT_FLOAT_EQ(tables.GetMaxTime(1), 20.0f);
    mode = PlayMode::MakeMyBurger;
    EXPECT_FLOAT_EQ(tables.GetMaxTime(1), 4.5f);
    EXPECT_FLOAT_EQ(tables.GetMissMinusTime(31), 0.87f);

    // Without a provider (before the game state exists) the lobby's mode applies.
    HardData unwired;
    EXPECT_EQ(unwired.CurrentMode(), PlayMode::Main);
    EXPECT_FLOAT_EQ(unwired.GetMaxTime(1), 4.5f);
}

TEST(HardData, FixedValues) {
    EXPECT_EQ(HardData::maxScore, 999);
    EXPECT_EQ(HardData::unlockMyBurgerScore, 20);
    EXPECT_EQ(HardData::gotchaCoin(), 200);
    EXPECT_EQ(HardData::getAdsCoin(), 100);
}

}  // namespace
}  // namespace bunstack
