#include "engine/prefs_sqlite.hpp"

#include "engine/log.hpp"
#include "engine/prefs_damaged_file.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The file is there but is not a sound store: it gets moved aside. Any other
// failure (no permission, disk full, I/O error) must not cost the player the
// file, so it is raised as a plain runtime_error.
struct DamagedStore : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool IsDamage(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

[[noreturn]] void Raise(sqlite3* db, int code, std::string_view what, const std::filesystem::path& file) {
    std::string message =
        fmt::format("{} {}: {}", what, file.string(), db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    if (IsDamage(code)) throw DamagedStore(message);
    throw std::runtime_error(message);
}

Statement Prepare(sqlite3* db, std::string_view sql, const std::filesystem::path& file) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) Raise(db, rc, fmt::format("cannot prepare '{}' on", sql), file);
    return statement;
}

// Runs a statement to the end; returns the first column of each row.
std::vector<std::string> Run(sqlite3* db, std::string_view sql, const std::filesystem::path& file) {
    Statement statement = Prepare(db, sql, file);
    std::vector<std::string> rows;
    for (;;) {
        const int rc = sqlite3_step(statement.get());
        if (rc == SQLITE_DONE) return rows;
        if (rc != SQLITE_ROW) Raise(db, rc, fmt::format("'{}' failed on", sql), file);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        rows.emplace_back(text ? text : "");
    }
}

constexpr std::string_view kKindNames[] = {"int", "float", "string"};

std::string_view KindName(const MemoryPrefs::Value& value) {
    return kKindNames[value.index()];
}

// A row that does not hold what its kind says (hand-edited, written by
// something else) reads as missing.
std::optional<MemoryPrefs::Value> DecodeValue(sqlite3_stmt* row) {
    const auto* kindText = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    const std::string_view kind = kindText ? kindText : "";
    const int type = sqlite3_column_type(row, 2);
    if (kind == "int" && type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value < INT_MIN || value > INT_MAX) return std::nullopt;
        return static_cast<int>(value);
    }
    if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        return static_cast<float>(sqlite3_column_double(row, 2));
    }
    if (kind == "string" && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 2));
        const int size = sqlite3_column_bytes(row, 2);
        return std::string(bytes ? bytes : "", static_cast<std::size_t>(size));
    }
    return std::nullopt;
}

void PrepareFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw std::runtime_error("cannot create preferences folder " + folder.string() + ": " + ec.message());
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error("preferences folder is not writable: " + folder.string());
    }
}

constexpr std::string_view kSelectAll = "SELECT key, kind, value FROM prefs";

// A "prefs" table of some other shape is as good as a damaged file.
void CheckTableLayout(sqlite3* db, const std::filesystem::path& file) {
    sqlite3_stmt* raw = nullptr;
    const int prepared =
        sqlite3_prepare_v2(db, kSelectAll.data(), static_cast<int>(kSelectAll.size()), &raw, nullptr);
    const Statement select(raw);
    if (prepared != SQLITE_OK) {
        throw DamagedStore("unexpected table layout in " + file.string() + ": " + sqlite3_errmsg(db));
    }
}

void LoadRows(sqlite3* db, const std::filesystem::path& file, MemoryPrefs& cache) {
    const Statement select = Prepare(db, kSelectAll, file);
    for (;;) {
        const int rc = sqlite3_step(select.get());
        if (rc == SQLITE_DONE) return;
        if (rc != SQLITE_ROW) Raise(db, rc, "cannot read preferences from", file);
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        if (!key) continue;
        if (auto value = DecodeValue(select.get())) {
            cache.Set(key, std::move(*value));
        } else {
            LogWarning("preference '{}' in {} does not hold a value of its kind; reading it as missing", key,
                       file.string());
        }
    }
}

}  // namespace

struct SqlitePrefs::Connection {
    DbHandle db;
    Statement upsert;
    Statement remove;
    Statement clear;
};

SqlitePrefs::SqlitePrefs(std::filesystem::path file) : mFile(std::move(file)) {
    PrepareFolder(mFile.has_parent_path() ? mFile.parent_path() : std::filesystem::path("."));
    try {
        mDb = OpenConnection(mFile, mCache);
    } catch (const DamagedStore& damage) {
        // Never repair in place: keep the bytes for a later look and start over.
        mCache.DeleteAll();
        mMovedAside = MoveDamagedPrefsAside(mFile, std::chrono::system_clock::now());
        LogWarning("preference store damaged ({}); moved it to {} and starting a fresh one", damage.what(),
                   mMovedAside->string());
        mDb = OpenConnection(mFile, mCache);
    }
}

SqlitePrefs::~SqlitePrefs() = default;

void SqlitePrefs::SetInt(std::string_view key, int value) {
    Write(key, value);
}

void SqlitePrefs::SetFloat(std::string_view key, float value) {
    Write(key, value);
}

void SqlitePrefs::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

void SqlitePrefs::Write(std::string_view key, MemoryPrefs::Value value) {
    MemoryPrefs::CheckStorable(key, value);
    sqlite3_stmt* statement = mDb->upsert.get();
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    const std::string_view kind = KindName(value);
    sqlite3_bind_text64(statement, 2, kind.data(), kind.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, 3, static_cast<double>(*f));
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text64(statement, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) {
        throw std::runtime_error("cannot store preference '" + std::string(key) + "' in " + mFile.string() +
                                 ": " + sqlite3_errmsg(mDb->db.get()));
    }
    mCache.Set(key, std::move(value));
}

void SqlitePrefs::DeleteKey(std::string_view key) {
    sqlite3_stmt* statement = mDb->remove.get();
    sqlite3_reset(statement);
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) {
        throw std::runtime_error("cannot delete preference '" + std::string(key) + "' from " +
                                 mFile.string() + ": " + sqlite3_errmsg(mDb->db.get()));
    }
    mCache.DeleteKey(key);
}

void SqlitePrefs::DeleteAll() {
    sqlite3_stmt* statement = mDb->clear.get();
    sqlite3_reset(statement);
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) {
        throw std::runtime_error("cannot clear preferences in " + mFile.string() + ": " +
                                 sqlite3_errmsg(mDb->db.get()));
    }
    mCache.DeleteAll();
}

std::unique_ptr<SqlitePrefs::Connection> SqlitePrefs::OpenConnection(const std::filesystem::path& file,
                                                                     MemoryPrefs& cache) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(
        file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    DbHandle db(raw);
    if (opened != SQLITE_OK) Raise(db.get(), opened, "cannot open preference store", file);
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), 2000);

    const std::vector<std::string> check = Run(db.get(), "PRAGMA quick_check", file);
    if (check != std::vector<std::string>{"ok"}) {
        throw DamagedStore("integrity check of " + file.string() +
                           " failed: " + (check.empty() ? "" : check.front()));
    }
    // Judge the file before anything writes to it: a file moved aside must
    // keep the bytes it was found with.
    const bool hasTable =
        Run(db.get(), "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", file) !=
        std::vector<std::string>{"0"};
    if (hasTable) CheckTableLayout(db.get(), file);

    const std::vector<std::string> journal = Run(db.get(), "PRAGMA journal_mode=WAL", file);
    if (journal.empty() || journal.front() != "wal") {
        LogWarning("preference store {} cannot use a WAL journal; using '{}'", file.string(),
                   journal.empty() ? "" : journal.front());
    }
    Run(db.get(), "PRAGMA synchronous=FULL", file);
    Run(db.get(), "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)", file);
    LoadRows(db.get(), file, cache);

    auto connection = std::make_unique<SqlitePrefs::Connection>();
    connection->upsert =
        Prepare(db.get(),
                "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                file);
    connection->remove = Prepare(db.get(), "DELETE FROM prefs WHERE key = ?1", file);
    connection->clear = Prepare(db.get(), "DELETE FROM prefs", file);
    connection->db = std::move(db);
    return connection;
}

std::unique_ptr<Prefs> OpenSqlitePrefs(const std::filesystem::path& file) {
    return std::make_unique<SqlitePrefs>(file);
}

}  // namespace engine
