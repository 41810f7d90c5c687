#include "platform/gameservices/game_services_records.hpp"

#include "engine/services/log_capture.hpp"
#include "engine/services/temp_dir.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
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

struct DamagedRecords {
    const char* name;
    std::function<void(const std::filesystem::path&)> write;
};

void WithSchema(const std::filesystem::path& file, const char* schema) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, schema, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

class DamagedRecordsTest : public ::testing::TestWithParam<DamagedRecords> {};

TEST_P(DamagedRecordsTest, AreMovedAsideWithTheirBytesAndAFreshFileStarts) {
    bunstack_test::TempDir dir;
    bunstack_test::LogCapture log;
    const auto file = dir / "gameservices.sqlite3";
    GetParam().write(file);
    const std::string bytes = bunstack_test::ReadBytes(file);

    GameServicesRecords records(file);
    ASSERT_TRUE(records.MovedAside().has_value());
    EXPECT_EQ(bunstack_test::ReadBytes(*records.MovedAside()), bytes);
    EXPECT_EQ(log.CountContaining("game-services records damaged"), 1u);
    records.RecordScore("board", 3);
    EXPECT_EQ(records.BestScore("board"), 3);

    GameServicesRecords reopened(file);
    EXPECT_FALSE(reopened.MovedAside().has_value());
    EXPECT_EQ(reopened.BestScore("board"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedRecordsTest,
    ::testing::Values(
        DamagedRecords{"Garbage",
                       [](const std::filesystem::path& f) {
                           bunstack_test::WriteBytes(f, std::string(3000, '\x5a') + "not a database");
                       }},
        DamagedRecords{"ScoresAsAView",
                       [](const std::filesystem::path& f) {
                           WithSchema(f,
                                      "CREATE TABLE t(board, value, reported);"
                                      "CREATE VIEW scores AS SELECT * FROM t");
                       }},
        DamagedRecords{"AchievementsWithoutAKey",
                       [](const std::filesystem::path& f) {
                           WithSchema(f, "CREATE TABLE achievements(id TEXT, percent REAL, updated INTEGER)");
                       }},
        DamagedRecords{"ScoresWithAnExtraColumn",
                       [](const std::filesystem::path& f) {
                           WithSchema(f,
                                      "CREATE TABLE scores(board TEXT NOT NULL, value INTEGER NOT NULL, "
                                      "reported INTEGER NOT NULL, player TEXT NOT NULL)");
                       }}),
    [](const ::testing::TestParamInfo<DamagedRecords>& info) { return std::string(info.param.name); });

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
