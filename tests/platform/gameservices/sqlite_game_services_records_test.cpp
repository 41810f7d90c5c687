/*
 * Checks how the SQLite records treat a file they cannot use. Each damaged file is written first
 * and then opened as records, which must move it aside byte for byte, log that once and carry on
 * with a fresh file. A second opening must then accept the fresh file. A path that cannot be
 * opened at all throws instead.
 */
#include "platform/gameservices/sqlite_game_services_records.hpp"

#include "engine/services/log_capture.hpp"
#include "engine/services/temp_dir.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <stdexcept>

namespace platform {
namespace {

struct DamagedRecords {
    const char* name;
    std::function<void(const std::filesystem::path&)> write;
};

// Leaves a valid database holding just the given schema, so only the shape of the tables is wrong.
// It is closed again before the test reads the file's bytes.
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
    // Read before the records open, since opening moves the file away from this path.
    const std::string bytes = bunstack_test::ReadBytes(file);

    SqliteGameServicesRecords records(file);
    ASSERT_TRUE(records.MovedAside().has_value());
    EXPECT_EQ(bunstack_test::ReadBytes(*records.MovedAside()), bytes);
    EXPECT_EQ(log.CountContaining("game-services records damaged"), 1u);
    records.RecordScore("board", 3);
    EXPECT_EQ(records.BestScore("board"), 3);

    // The first records are still open here, so the score must already be committed for a second
    // connection to see it.
    SqliteGameServicesRecords reopened(file);
    EXPECT_FALSE(reopened.MovedAside().has_value());
    EXPECT_EQ(reopened.BestScore("board"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedRecordsTest,
    ::testing::Values(
        DamagedRecords{"Garbage",
                       [](const std::filesystem::path& f) {
                           // The file lacks the header every SQLite database starts with, so
                           // SQLite rejects it as a database.
                           bunstack_test::WriteBytes(f, std::string(3000, '\x5a') + "not a database");
                       }},
        DamagedRecords{"ScoresAsAView",
                       [](const std::filesystem::path& f) {
                           // A view reads like a table but takes no inserts, so finding the name
                           // scores is not enough.
                           WithSchema(f,
                                      "CREATE TABLE t(board, value, reported);"
                                      "CREATE VIEW scores AS SELECT * FROM t");
                       }},
        DamagedRecords{"AchievementsWithoutAKey",
                       [](const std::filesystem::path& f) {
                           // Nothing keeps id unique here, so one achievement could have several
                           // rows.
                           WithSchema(f, "CREATE TABLE achievements(id TEXT, percent REAL, updated INTEGER)");
                       }},
        DamagedRecords{"ScoresWithAnExtraColumn",
                       [](const std::filesystem::path& f) {
                           // player has no default, so an insert naming just the other three
                           // columns would fail.
                           WithSchema(f,
                                      "CREATE TABLE scores(board TEXT NOT NULL, value INTEGER NOT NULL, "
                                      "reported INTEGER NOT NULL, player TEXT NOT NULL)");
                       }}),
    [](const ::testing::TestParamInfo<DamagedRecords>& info) { return std::string(info.param.name); });

TEST(SqliteGameServicesRecords, AFileThatCannotBeOpenedIsNamed) {
    bunstack_test::TempDir dir;
    // A plain file stands where the path needs a folder, so nothing can be created beneath it.
    bunstack_test::WriteBytes(dir / "plain", "not a folder");
    const auto file = dir / "plain" / "records.sqlite3";
    try {
        SqliteGameServicesRecords records(file);
        FAIL() << "expected a failure";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace platform
