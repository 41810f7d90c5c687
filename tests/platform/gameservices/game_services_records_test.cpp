// What the local game services remember, held to one behaviour wherever the
// records are kept: a SQLite file on the desktop, the page's storage in a browser.

#include "platform/gameservices/game_services_records.hpp"

#include "engine/prefs_web_storage.hpp"
#include "engine/services/temp_dir.hpp"
#include "platform/gameservices/sqlite_game_services_records.hpp"
#include "platform/gameservices/store_game_services_records.hpp"
#include "support/memory_web_storage.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace platform {
namespace {

// Opens the records of one place; opening again reads what the last one kept.
struct RecordsPlace {
    // Ends up in the test's name, so it must be unique and made of letters, digits or underscores.
    const char* name;
    // Works in two steps: called once per test with that test's folder, it returns an opener, and
    // each call of the opener builds new records over the same storage.
    std::function<std::function<std::unique_ptr<GameServicesRecords>()>(const bunstack_test::TempDir&)> make;
};

class AnyRecords : public ::testing::TestWithParam<RecordsPlace> {
protected:
    void SetUp() override { mOpen = GetParam().make(mDir); }

    bunstack_test::TempDir mDir;
    std::function<std::unique_ptr<GameServicesRecords>()> mOpen;
};

TEST_P(AnyRecords, ProgressOnlyGrows) {
    auto records = mOpen();
    EXPECT_EQ(records->Progress("a"), 0.0);
    records->RecordProgress("a", 40.0);
    // The lower report has to be dropped; a plain overwrite would leave 25 here.
    records->RecordProgress("a", 25.0);
    EXPECT_EQ(records->Progress("a"), 40.0);
    records->RecordProgress("a", 100.0);
    EXPECT_EQ(records->Progress("a"), 100.0);
    EXPECT_EQ(records->Progress("b"), 0.0);
}

TEST_P(AnyRecords, ALeaderboardCountsEveryScoreAndKnowsItsBest) {
    auto records = mOpen();
    EXPECT_FALSE(records->BestScore("board"));
    // The best is in the middle, so keeping the first score (12) or the latest (25) would fail,
    // while the count still grows for a score that sets no best.
    for (std::int64_t value : {12, 30, 25}) records->RecordScore("board", value);
    records->RecordScore("other", 99);
    EXPECT_EQ(records->BestScore("board"), 30);
    EXPECT_EQ(records->ScoreCount("board"), 3);
    EXPECT_EQ(records->ScoreCount("none"), 0);
    // The largest 64-bit value catches a detour through int or double, and -5 catches a best that
    // starts from 0 instead of from nothing.
    records->RecordScore("wide", std::numeric_limits<std::int64_t>::max());
    records->RecordScore("low", -5);
    EXPECT_EQ(records->BestScore("wide"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(records->BestScore("low"), -5);
}

TEST_P(AnyRecords, RecordsOutliveWhoOpenedThem) {
    {
        // The block destroys the first records before the second are opened, so the values below
        // can come only from the storage.
        auto records = mOpen();
        records->RecordProgress("a", 100.0);
        records->RecordScore("board", 7);
    }
    auto reopened = mOpen();
    EXPECT_EQ(reopened->Progress("a"), 100.0);
    EXPECT_EQ(reopened->BestScore("board"), 7);
    EXPECT_EQ(reopened->ScoreCount("board"), 1);
}

TEST_P(AnyRecords, IdentifiersAreDataNotStatementsOrPaths) {
    auto records = mOpen();
    // Pasted into SQL, the first would end the statement and drop the table that the later rounds
    // need; the next two contain the separator of the web storage keys; the empty one still counts
    // as an identifier.
    for (const std::string hostile : {"x'); DROP TABLE scores; --", "a/best", "../../coin", ""}) {
        records->RecordScore(hostile, 5);
        records->RecordProgress(hostile, 50.0);
        EXPECT_EQ(records->BestScore(hostile), 5) << hostile;
        EXPECT_EQ(records->Progress(hostile), 50.0) << hostile;
    }
    // Scores kept for "a/best" must not count for "a".
    EXPECT_EQ(records->ScoreCount("a"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Places, AnyRecords,
    ::testing::Values(
        RecordsPlace{
            "SqliteFile",
            [](const bunstack_test::TempDir& dir) -> std::function<std::unique_ptr<GameServicesRecords>()> {
                return [file = dir / "records.sqlite3"] {
                    return std::make_unique<SqliteGameServicesRecords>(file);
                };
            }},
        RecordsPlace{
            "WebStorage",
            [](const bunstack_test::TempDir&) -> std::function<std::unique_ptr<GameServicesRecords>()> {
                // The opener shares ownership of one storage, which therefore outlives each
                // records object as a page's storage outlives a reload.
                return [storage = std::make_shared<bunstack_test::MemoryWebStorage>()] {
                    return std::make_unique<StoreGameServicesRecords>(
                        std::make_unique<engine::WebStoragePrefs>(storage, "bunstack.gameservices"));
                };
            }}),
    [](const ::testing::TestParamInfo<RecordsPlace>& info) { return std::string(info.param.name); });

TEST(StoreGameServicesRecords, AValueEditedByHandCountsAsNeverReported) {
    auto storage = std::make_shared<bunstack_test::MemoryWebStorage>();
    // Letters after the digits, a negative count and a negative percentage: each has to read as if
    // nothing were stored.
    storage->Set("bunstack.gameservices/leaderboard/board/best", "s12abc");
    storage->Set("bunstack.gameservices/leaderboard/board/count", "i-4");
    storage->Set("bunstack.gameservices/achievement/a", "f-20");
    StoreGameServicesRecords records(
        std::make_unique<engine::WebStoragePrefs>(storage, "bunstack.gameservices"));
    EXPECT_FALSE(records.BestScore("board"));
    EXPECT_EQ(records.ScoreCount("board"), 0);
    EXPECT_EQ(records.Progress("a"), 0.0);
    // The count restarts from 0 and gives 1; adding to the stored -4 would give -3.
    records.RecordScore("board", 3);
    EXPECT_EQ(records.BestScore("board"), 3);
    EXPECT_EQ(records.ScoreCount("board"), 1);
}

}  // namespace
}  // namespace platform
