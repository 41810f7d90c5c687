#include "platform/gameservices/game_services_records.hpp"

#include "engine/services/temp_dir.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

TEST(GameServicesRecords, ProgressOnlyGrows) {
    bunstack_test::TempDir dir;
    GameServicesRecords records(dir / "records.sqlite3");
    EXPECT_EQ(records.Progress("a"), 0.0);
    records.RecordProgress("a", 40.0);
    records.RecordProgress("a", 25.0);
    EXPECT_EQ(records.Progress("a"), 40.0);
    records.RecordProgress("a", 100.0);
    EXPECT_EQ(records.Progress("a"), 100.0);
    EXPECT_EQ(records.Progress("b"), 0.0);
}

TEST(GameServicesRecords, ALeaderboardKeepsEveryScoreAndKnowsItsBest) {
    bunstack_test::TempDir dir;
    GameServicesRecords records(dir / "records.sqlite3");
    EXPECT_FALSE(records.BestScore("board"));
    for (std::int64_t value : {12, 30, 25}) records.RecordScore("board", value);
    records.RecordScore("other", 99);
    EXPECT_EQ(records.BestScore("board"), 30);
    EXPECT_EQ(records.ScoreCount("board"), 3);
    EXPECT_EQ(records.ScoreCount("none"), 0);
}

TEST(GameServicesRecords, RecordsOutliveTheirConnection) {
    bunstack_test::TempDir dir;
    {
        GameServicesRecords records(dir / "records.sqlite3");
        records.RecordProgress("a", 100.0);
        records.RecordScore("board", 7);
    }
    GameServicesRecords reopened(dir / "records.sqlite3");
    EXPECT_EQ(reopened.Progress("a"), 100.0);
    EXPECT_EQ(reopened.BestScore("board"), 7);
}

TEST(GameServicesRecords, IdentifiersAreDataNotStatements) {
    bunstack_test::TempDir dir;
    GameServicesRecords records(dir / "records.sqlite3");
    const std::string hostile = "x'); DROP TABLE scores; --";
    records.RecordScore(hostile, 5);
    records.RecordProgress(hostile, 50.0);
    EXPECT_EQ(records.BestScore(hostile), 5);
    EXPECT_EQ(records.Progress(hostile), 50.0);
}

TEST(GameServicesRecords, AFileThatCannotBeOpenedIsNamed) {
    bunstack_test::TempDir dir;
    bunstack_test::WriteBytes(dir / "plain", "not a folder");
    const auto file = dir / "plain" / "records.sqlite3";
    try {
        GameServicesRecords records(file);
        FAIL() << "expected a failure";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace platform
