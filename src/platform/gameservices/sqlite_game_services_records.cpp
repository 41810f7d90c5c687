/*
 * Stores achievement progress and leaderboard scores in SQLite through five prepared statements
 * kept as long as the connection. The constructor makes the folder and passes Open to a helper
 * that can move an unusable file aside. Open checks the file, creates the tables and only then
 * prepares the statements, which compile against those tables. Each record or read method borrows
 * its statement, binds, steps once and leaves the reset to ResetOnExit. The const readers change
 * statement state too, so two calls on one object must not overlap.
 */
#include "platform/gameservices/sqlite_game_services_records.hpp"

#include "engine/prefs_sqlite_file.hpp"

#include <sqlite3.h>

#include <array>
#include <ctime>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform {

namespace {

// Resets a statement however the step that used it ended.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        // Without the reset, a SELECT left on its row would keep its read transaction open, and
        // SQLite would refuse the next call's bindings.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // The length is passed because a string_view need not end in a zero byte, and SQLITE_TRANSIENT
    // makes SQLite copy the text, so the view may end before the step.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// These names must match the CREATE TABLE statements in Open; change both together, or files this
// class wrote itself stop fitting the check.
const std::array<engine::sqlite::TableShape, 2> kTables = {
    engine::sqlite::TableShape{"achievements", {"id", "percent", "updated"}, "id"},
    engine::sqlite::TableShape{"scores", {"board", "value", "reported"}, ""},
};

}  // namespace

SqliteGameServicesRecords::SqliteGameServicesRecords(std::filesystem::path file) : mFile(std::move(file)) {
    // A bare file name has no folder to create.
    if (mFile.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(mFile.parent_path(), ec);
        if (ec) {
            throw std::runtime_error("cannot create the folder of game-services records " + mFile.string() +
                                     ": " + ec.message());
        }
    }
    mMovedAside = engine::sqlite::OpenOrMoveAside(mFile, "game-services records", [this] { Open(); });
}

// Members go in reverse order of declaration, so the statements are released before mDb, the
// connection they belong to. Keep mDb declared ahead of them.
SqliteGameServicesRecords::~SqliteGameServicesRecords() = default;

void SqliteGameServicesRecords::Open() {
    mDb = engine::sqlite::Open(mFile, true);
    // Judged before anything writes to it, so a file moved aside keeps its bytes.
    engine::sqlite::CheckFile(mDb.get(), mFile, kTables);
    Execute("PRAGMA journal_mode=WAL");
    Execute(
        "CREATE TABLE IF NOT EXISTS achievements ("
        "id TEXT PRIMARY KEY, percent REAL NOT NULL, updated INTEGER NOT NULL)");
    // There is no key, so reporting the same score twice adds two rows and ScoreCount counts
    // reports, not distinct values.
    Execute(
        "CREATE TABLE IF NOT EXISTS scores ("
        "board TEXT NOT NULL, value INTEGER NOT NULL, reported INTEGER NOT NULL)");
    // A plain percent is the stored value and excluded.percent the offered one, so progress never
    // falls: with 60 stored, a report of 40 leaves 60 but still moves updated to the new time.
    mUpsertProgress = Prepare(
        "INSERT INTO achievements (id, percent, updated) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(id) DO UPDATE SET percent = MAX(percent, excluded.percent), updated = excluded.updated");
    mSelectProgress = Prepare("SELECT percent FROM achievements WHERE id = ?1");
    mInsertScore = Prepare("INSERT INTO scores (board, value, reported) VALUES (?1, ?2, ?3)");
    mSelectBest = Prepare("SELECT MAX(value) FROM scores WHERE board = ?1");
    mSelectCount = Prepare("SELECT COUNT(*) FROM scores WHERE board = ?1");
}

// The path follows `what` directly, which is why the callers' texts end in a preposition such as
// "in" or "from". sqlite3_errmsg describes the connection's latest call, so this must run before
// the statement is reset; the guards do that only as the exception unwinds.
void SqliteGameServicesRecords::Fail(std::string_view what) const {
    throw std::runtime_error(std::string(what) + " " + mFile.string() + ": " +
                             (mDb ? sqlite3_errmsg(mDb.get()) : "out of memory"));
}

engine::sqlite::Statement SqliteGameServicesRecords::Prepare(std::string_view sql) const {
    return engine::sqlite::Prepare(mDb.get(), sql, mFile);
}

void SqliteGameServicesRecords::Execute(std::string_view sql) const {
    engine::sqlite::Run(mDb.get(), sql, mFile);
}

// One step runs an INSERT to its end, and with no transaction open that also commits it, so the
// writers need no BEGIN or COMMIT.
void SqliteGameServicesRecords::Step(sqlite3_stmt* statement, std::string_view what) const {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) Fail(what);
}

void SqliteGameServicesRecords::RecordProgress(std::string_view achievementId, double percent) {
    sqlite3_stmt* statement = mUpsertProgress.get();
    const ResetOnExit reset{statement};
    BindText(statement, 1, achievementId);
    sqlite3_bind_double(statement, 2, percent);
    sqlite3_bind_int64(statement, 3, static_cast<sqlite3_int64>(std::time(nullptr)));
    Step(statement, "cannot record progress of '" + std::string(achievementId) + "' in");
}

double SqliteGameServicesRecords::Progress(std::string_view achievementId) const {
    sqlite3_stmt* statement = mSelectProgress.get();
    const ResetOnExit reset{statement};
    BindText(statement, 1, achievementId);
    const int rc = sqlite3_step(statement);
    // Finishing without a row means the achievement was never reported, which is 0 progress and
    // not an error.
    if (rc == SQLITE_DONE) return 0.0;
    if (rc != SQLITE_ROW) Fail("cannot read progress of '" + std::string(achievementId) + "' from");
    // The column is read into the result before the guard's destructor ends the row.
    return sqlite3_column_double(statement, 0);
}

void SqliteGameServicesRecords::RecordScore(std::string_view leaderboardId, std::int64_t value) {
    sqlite3_stmt* statement = mInsertScore.get();
    const ResetOnExit reset{statement};
    BindText(statement, 1, leaderboardId);
    sqlite3_bind_int64(statement, 2, static_cast<sqlite3_int64>(value));
    sqlite3_bind_int64(statement, 3, static_cast<sqlite3_int64>(std::time(nullptr)));
    Step(statement, "cannot record a score of '" + std::string(leaderboardId) + "' in");
}

std::optional<std::int64_t> SqliteGameServicesRecords::BestScore(std::string_view leaderboardId) const {
    sqlite3_stmt* statement = mSelectBest.get();
    const ResetOnExit reset{statement};
    BindText(statement, 1, leaderboardId);
    const int rc = sqlite3_step(statement);
    // MAX without GROUP BY yields one row even for an unknown board, so anything else is a
    // failure.
    if (rc != SQLITE_ROW) Fail("cannot read the best score of '" + std::string(leaderboardId) + "' from");
    // No scores shows as NULL. Reading that as an integer would give 0, which could be a real
    // score.
    if (sqlite3_column_type(statement, 0) == SQLITE_NULL) return std::nullopt;
    return static_cast<std::int64_t>(sqlite3_column_int64(statement, 0));
}

int SqliteGameServicesRecords::ScoreCount(std::string_view leaderboardId) const {
    sqlite3_stmt* statement = mSelectCount.get();
    const ResetOnExit reset{statement};
    BindText(statement, 1, leaderboardId);
    const int rc = sqlite3_step(statement);
    // COUNT(*) gives a row holding 0 for an unknown board, so no NULL check is needed here.
    if (rc != SQLITE_ROW) Fail("cannot count the scores of '" + std::string(leaderboardId) + "' in");
    return sqlite3_column_int(statement, 0);
}

}  // namespace platform
