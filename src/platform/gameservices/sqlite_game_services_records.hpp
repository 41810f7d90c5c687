#pragma once

#include "engine/prefs_sqlite_file.hpp"
#include "platform/gameservices/game_services_records.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace platform {

// The desktop's game-services records, in their own SQLite file: each
// achievement's progress and every score a leaderboard received.
// Every write is one committed statement. A file that is not a sound store of
// these tables (damaged, another program's, tables of another shape) is moved
// aside at open and a fresh one starts. Failures throw std::runtime_error
// naming the file.
class SqliteGameServicesRecords final : public GameServicesRecords {
public:
    explicit SqliteGameServicesRecords(std::filesystem::path file);
    ~SqliteGameServicesRecords() override;
    SqliteGameServicesRecords(const SqliteGameServicesRecords&) = delete;
    SqliteGameServicesRecords& operator=(const SqliteGameServicesRecords&) = delete;

    void RecordProgress(std::string_view achievementId, double percent) override;
    double Progress(std::string_view achievementId) const override;

    void RecordScore(std::string_view leaderboardId, std::int64_t value) override;
    std::optional<std::int64_t> BestScore(std::string_view leaderboardId) const override;
    int ScoreCount(std::string_view leaderboardId) const override;

    const std::filesystem::path& File() const { return mFile; }
    // Where a damaged file found at open was moved, if one was.
    const std::optional<std::filesystem::path>& MovedAside() const { return mMovedAside; }

private:
    using Statement = engine::sqlite::Statement;

    void Open();
    Statement Prepare(std::string_view sql) const;
    void Execute(std::string_view sql) const;
    void Step(sqlite3_stmt* statement, std::string_view what) const;
    [[noreturn]] void Fail(std::string_view what) const;

    std::filesystem::path mFile;
    std::optional<std::filesystem::path> mMovedAside;
    engine::sqlite::DbHandle mDb;
    Statement mUpsertProgress;
    Statement mSelectProgress;
    Statement mInsertScore;
    Statement mSelectBest;
    Statement mSelectCount;
};

}  // namespace platform
