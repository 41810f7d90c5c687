/*
 * Keeps preferences in an SQLite file: loads all rows once at start, then writes each change set
 * as one transaction. Loading only reads rows; those that cannot be decoded are remembered and
 * moved to a second table by the first write that succeeds. Connecting for writes is a separate
 * step, so a store that can be read but not written still opens. Failed steps travel as
 * WriteFailure up to Write, which turns them into a PrefsWriteError and usually drops the
 * connection, so that the next write opens a new one.
 */
#include "engine/prefs_sqlite.hpp"

#include "engine/log.hpp"
#include "engine/prefs_sqlite_file.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <climits>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

using sqlite::Statement;

const std::array<sqlite::TableShape, 2> kTables = {
    sqlite::TableShape{"prefs", {"key", "kind", "value"}, "key"},
    sqlite::TableShape{"prefs_set_aside", {"key", "kind", "value", "set_aside_at", "reason"}, ""},
};

// Transaction picks a name by the value's variant index, so the order must follow PrefsValue's
// alternatives. DecodeValue compares against the same spellings; changing one would make rows
// already stored undecodable.
constexpr std::string_view kKindNames[] = {"int", "float", "string"};

// A step of a write that failed, with SQLite's code, before it is judged.
struct WriteFailure {
    int code;
    std::string message;
};

void Exec(sqlite3* db, std::string_view sql, const std::filesystem::path& file) {
    // sqlite3_exec needs a terminated string, which a string_view does not promise; hence the
    // copy.
    const int rc = sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw WriteFailure{rc, fmt::format("'{}' on {}: {}", sql, file.string(), sqlite3_errmsg(db))};
}

Statement PrepareForWrite(sqlite3* db, std::string_view sql, const std::filesystem::path& file) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK)
        throw WriteFailure{
            rc, fmt::format("cannot prepare '{}' on {}: {}", sql, file.string(), sqlite3_errmsg(db))};
    return statement;
}

// Resets the statement on both paths, because the prepared statements are reused and SQLite
// refuses to bind to one that was stepped but not reset. The message is composed first, while the
// error is still the connection's latest.
void StepToEnd(sqlite3* db, sqlite3_stmt* statement, std::string_view what,
               const std::filesystem::path& file) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
        std::string message = fmt::format("{} in {}: {}", what, file.string(), sqlite3_errmsg(db));
        sqlite3_reset(statement);
        throw WriteFailure{rc, std::move(message)};
    }
    sqlite3_reset(statement);
}

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must live until the
// statement has been stepped. Each use binds every parameter again, so pointers from an earlier
// row are not read.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int index, const PrefsValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, index, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        // Widening a float to double is exact, so the cast back in DecodeValue returns the same
        // value.
        sqlite3_bind_double(statement, index, static_cast<double>(*f));
    } else {
        BindText(statement, index, std::get<std::string>(value));
    }
}

// The row's value, or why it is none of the three kinds.
std::variant<PrefsValue, std::string> DecodeValue(sqlite3_stmt* row) {
    const auto* kindText = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    const std::string_view kind = kindText ? kindText : "";
    // The type is asked for before the value is fetched, since fetching may convert the column and
    // make its type unreliable.
    const int type = sqlite3_column_type(row, 2);
    if (kind == "int" && type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        // 2147483648 is refused here rather than wrapped to a negative int.
        if (value < INT_MIN || value > INT_MAX) return std::string("an int beyond 32 bits");
        return PrefsValue(static_cast<int>(value));
    }
    // A whole number stored as an integer is accepted too: 2 reads as 2.0.
    if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        return PrefsValue(static_cast<float>(sqlite3_column_double(row, 2)));
    }
    if (kind == "string" && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
        // SQLite returns null for an empty blob, hence the fallback. Taking the size separately
        // keeps any zero bytes inside the string.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 2));
        const int size = sqlite3_column_bytes(row, 2);
        return PrefsValue(std::string(bytes ? bytes : "", static_cast<std::size_t>(size)));
    }
    static constexpr std::string_view kTypeNames[] = {"", "an integer", "a real", "text", "a blob", "null"};
    // SQLite numbers its types 1 to 5 in the order of this table; a code outside that range falls
    // back to the empty entry.
    return fmt::format("kind '{}' holding {}", kind, kTypeNames[type >= 1 && type <= 5 ? type : 0]);
}

// SQLite makes the journal's files with the store's permissions. Opened while
// the store was read-only, they stay read-only after the player makes the
// store writable again, and would keep refusing every write: they follow the
// store once more.
void MatchJournalPermissions(const std::filesystem::path& file) {
    struct stat store {};
    // A store that is itself read-only or absent leaves its companions alone.
    if (stat(file.c_str(), &store) != 0 || access(file.c_str(), W_OK) != 0) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string companion = file.string() + suffix;
        struct stat journal {};
        if (stat(companion.c_str(), &journal) != 0) continue;
        // The mask drops the file type and compares permission bits only: with the store at 0644
        // and a journal at 0444, the journal becomes 0644.
        if ((journal.st_mode & 0777) != (store.st_mode & 0777))
            chmod(companion.c_str(), store.st_mode & 0777);
    }
}

void PrepareFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw std::runtime_error("cannot create preferences folder " + folder.string() + ": " + ec.message());
    // create_directories also succeeds for an existing folder that cannot be written. SQLite
    // creates its journal files beside the store, which needs both write and search permission.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error("preferences folder is not writable: " + folder.string());
    }
}

}  // namespace

// Members are destroyed in reverse order, so the statements go before the connection they were
// prepared on. Keep `db` first.
struct SqlitePrefsSink::Connection {
    sqlite::DbHandle db;
    Statement upsert;
    Statement remove;
    Statement clear;
    Statement setAside;
};

SqlitePrefsSink::SqlitePrefsSink(std::filesystem::path file) : mFile(std::move(file)) {
    PrepareFolder(mFile.has_parent_path() ? mFile.parent_path() : std::filesystem::path("."));
    mMovedAside = sqlite::OpenOrMoveAside(mFile, "preference store", [this] { OpenAndLoad(); });
    // WriteFailure ends here, so the values already loaded stay readable. Connect has then dropped
    // the connection, and a later Write tries again.
    try {
        Connect(false);
    } catch (const WriteFailure& failure) {
        LogWarning("preference store {} cannot be written for now: {}", mFile.string(), failure.message);
    }
    if (mConnection && !mSetAside.empty()) {
        try {
            // An empty change set still carries the rows to set aside.
            Write({});
        } catch (const PrefsWriteError&) {
            // They go with the first write that succeeds, ahead of it.
        }
    }
}

SqlitePrefsSink::~SqlitePrefsSink() = default;

// Starts from a clean state, so it can run again after a failed attempt without mixing in rows
// from that attempt.
void SqlitePrefsSink::OpenAndLoad() {
    mConnection.reset();
    mLoaded.Clear();
    mSetAside.clear();
    sqlite::DbHandle db = sqlite::Open(mFile, true);
    // Judge the file before anything writes to it: a file moved aside must
    // keep the bytes it was found with.
    sqlite::CheckFile(db.get(), mFile, kTables);
    // A new file has no table until Connect creates it, and selecting from a missing table would
    // be an error.
    const bool hasTable =
        sqlite::Run(db.get(), "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
                    mFile) != std::vector<std::string>{"0"};
    if (hasTable) {
        const Statement select = sqlite::Prepare(db.get(), "SELECT key, kind, value FROM prefs", mFile);
        for (int rc = sqlite3_step(select.get()); rc != SQLITE_DONE; rc = sqlite3_step(select.get())) {
            if (rc != SQLITE_ROW) sqlite::Raise(db.get(), rc, "cannot read preferences from", mFile);
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
            if (!key) continue;  // no write can replace a row without a key
            auto decoded = DecodeValue(select.get());
            if (auto* value = std::get_if<PrefsValue>(&decoded)) {
                mLoaded.Set(key, std::move(*value));
            } else {
                const std::string& reason = std::get<std::string>(decoded);
                LogWarning(
                    "preference '{}' in {} does not hold a value of its kind ({}); it is set aside as it is "
                    "and reads as missing",
                    key, mFile.string(), reason);
                // Only noted here; the row stays untouched in the file until Transaction moves it.
                mSetAside.push_back({key, reason});
            }
        }
    }
    // The connection is handed over only after every row was read, so an exception above leaves
    // mConnection empty.
    mConnection = std::make_unique<Connection>();
    mConnection->db = std::move(db);
}

// Prepares the connection left by OpenAndLoad, or opens a new one. On failure it drops the
// connection and throws WriteFailure, so a connection that outlives this call has its tables and
// all four statements.
void SqlitePrefsSink::Connect(bool create) {
    if (!mConnection) {
        mConnection = std::make_unique<Connection>();
        // Must come before opening, while SQLite has not yet opened the journal files with their
        // old permissions.
        MatchJournalPermissions(mFile);
        try {
            mConnection->db = sqlite::Open(mFile, create);
        } catch (const std::runtime_error& error) {
            mConnection.reset();
            throw WriteFailure{SQLITE_CANTOPEN, error.what()};
        }
    }
    try {
        sqlite3* db = mConnection->db.get();
        // SQLite answers with the mode actually in use and may keep another without reporting an
        // error, so the answer is compared. Another mode is logged and accepted.
        const std::vector<std::string> journal = sqlite::Run(db, "PRAGMA journal_mode=WAL", mFile);
        if (journal.empty() || journal.front() != "wal") {
            LogWarning("preference store {} cannot use a WAL journal; using '{}'", mFile.string(),
                       journal.empty() ? "" : journal.front());
        }
        // With a WAL journal, FULL syncs the log at each commit, so a committed change survives a
        // power loss.
        Exec(db, "PRAGMA synchronous=FULL", mFile);
        Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)", mFile);
        Exec(db,
             "CREATE TABLE IF NOT EXISTS prefs_set_aside(key TEXT, kind, value, set_aside_at TEXT NOT NULL, "
             "reason TEXT NOT NULL)",
             mFile);
        // Preparing a statement checks that its table exists, so the tables have to be created
        // first.
        mConnection->upsert =
            PrepareForWrite(db,
                            "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                            mFile);
        mConnection->remove = PrepareForWrite(db, "DELETE FROM prefs WHERE key = ?1", mFile);
        mConnection->clear = PrepareForWrite(db, "DELETE FROM prefs", mFile);
        mConnection->setAside = PrepareForWrite(
            db,
            "INSERT INTO prefs_set_aside(key, kind, value, set_aside_at, reason) "
            "SELECT key, kind, value, strftime('%Y-%m-%dT%H:%M:%SZ', 'now'), ?2 FROM prefs WHERE key = ?1",
            mFile);
    } catch (const std::runtime_error& error) {
        // The code must be read before the reset closes the connection. If SQLite reports no
        // error, a general one stands in, so the failure never carries SQLITE_OK.
        const int code = sqlite3_extended_errcode(mConnection->db.get());
        mConnection.reset();
        throw WriteFailure{code == SQLITE_OK ? SQLITE_ERROR : code, error.what()};
    } catch (const WriteFailure&) {
        mConnection.reset();
        throw;
    }
}

// Needs a connection that Connect has prepared. A failed step throws with the transaction still
// open; Write rolls it back.
void SqlitePrefsSink::Transaction(const PrefsChanges& changes) {
    sqlite3* db = mConnection->db.get();
    // IMMEDIATE takes the write lock at the start, so a competing writer is met here and not
    // halfway through the changes.
    Exec(db, "BEGIN IMMEDIATE", mFile);
    // These rows go first: the clear and the upserts below could destroy the original before it is
    // copied. The copy is made inside SQLite, so a value this code cannot decode is kept as
    // stored.
    for (const SetAside& row : mSetAside) {
        sqlite3_stmt* copy = mConnection->setAside.get();
        BindText(copy, 1, row.key);
        BindText(copy, 2, row.reason);
        StepToEnd(db, copy, fmt::format("cannot set preference '{}' aside", row.key), mFile);
        sqlite3_stmt* remove = mConnection->remove.get();
        BindText(remove, 1, row.key);
        StepToEnd(db, remove, fmt::format("cannot set preference '{}' aside", row.key), mFile);
    }
    if (changes.clearAll) StepToEnd(db, mConnection->clear.get(), "cannot clear preferences", mFile);
    for (const auto& [key, value] : changes.entries) {
        if (value) {
            sqlite3_stmt* upsert = mConnection->upsert.get();
            BindText(upsert, 1, key);
            BindText(upsert, 2, kKindNames[value->index()]);
            BindValue(upsert, 3, *value);
            StepToEnd(db, upsert, fmt::format("cannot store preference '{}'", key), mFile);
        } else {
            sqlite3_stmt* remove = mConnection->remove.get();
            BindText(remove, 1, key);
            StepToEnd(db, remove, fmt::format("cannot delete preference '{}'", key), mFile);
        }
    }
    Exec(db, "COMMIT", mFile);
}

// Makes at most two attempts, the second only after a full disk. Each failure that is not retried
// leaves as PrefsWriteError.
void SqlitePrefsSink::Write(const PrefsChanges& changes) {
    if (changes.Empty() && mSetAside.empty()) return;
    for (int attempt = 1;; ++attempt) {
        try {
            if (!mConnection) Connect(false);
            Transaction(changes);
            // Forgotten only after the commit; a failed attempt keeps the rows for the next write.
            mSetAside.clear();
            return;
        } catch (const WriteFailure& failure) {
            sqlite3* db = mConnection ? mConnection->db.get() : nullptr;
            // Judged before the rollback, which would replace the error held by the connection.
            PrefsFault fault = sqlite::FaultOf(db, failure.code, failure.message);
            // SQLite ends the transaction by itself after some errors, and a ROLLBACK without one
            // would fail; autocommit is off only while one is open.
            if (db && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            // When Connect failed there is no connection left to fold the journal with, so that
            // case is not retried.
            if (fault.cause == PrefsFault::Cause::DiskFull && db && attempt == 1) {
                // Most of what the store takes on a small disk is its own
                // journal: fold it into the file and try once more.
                sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
                continue;
            }
            // A read-only or failing file may be writable again later, but
            // only to a fresh connection.
            if (fault.cause != PrefsFault::Cause::Busy) mConnection.reset();
            // A busy store keeps its connection, since the lock is held elsewhere and the
            // connection still works.
            throw PrefsWriteError(std::move(fault));
        }
    }
}

// The base class is built first and takes ownership of the sink, so Sink() can be used for mSink.
// The cast holds because the sink was created as this very type. The loaded values are then handed
// to the store.
SqlitePrefs::SqlitePrefs(const std::filesystem::path& file)
    : PrefsStore(std::make_unique<SqlitePrefsSink>(file)), mSink(static_cast<SqlitePrefsSink&>(Sink())) {
    Load(mSink.TakeLoaded());
}

std::unique_ptr<Prefs> OpenSqlitePrefs(const std::filesystem::path& file) {
    return std::make_unique<SqlitePrefs>(file);
}

}  // namespace engine
