/*
 * Opens SQLite files, runs statements on them and turns SQLite's result codes into the errors and
 * faults a store acts on. Open comes first, then CheckFile before anything is written; CheckFile
 * reads through Run and Prepare, which hand failures to Raise. Raise parts damage from other
 * trouble: its DamagedFile makes OpenOrMoveAside move the file away, while a plain runtime_error
 * leaves it in place. FaultOf is for failed writes and returns a cause without throwing.
 */
#include "engine/prefs_sqlite_file.hpp"

#include "engine/log.hpp"
#include "engine/prefs_damaged_file.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace engine::sqlite {

namespace {

constexpr int kBusyMillis = 250;

// Extended codes keep the primary code in their low byte, so the mask lets each variant match:
// SQLITE_CORRUPT_VTAB is 267, and 267 & 0xFF is 11, SQLITE_CORRUPT.
bool IsDamage(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// SQL NULL comes back as a null pointer, which std::string cannot be built from, so it becomes
// empty text. The copy is needed because SQLite's buffer does not outlast the next step.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? text : "";
}

void CheckTable(sqlite3* db, const std::filesystem::path& file, const TableShape& shape) {
    // SQLite matches object names without regard to case, so a view called PREFS would clash with
    // a table prefs; NOCASE finds it.
    const Statement type = Prepare(db, "SELECT type FROM sqlite_master WHERE name = ?1 COLLATE NOCASE", file);
    sqlite3_bind_text(type.get(), 1, shape.name.data(), static_cast<int>(shape.name.size()), SQLITE_STATIC);
    const int found = sqlite3_step(type.get());
    if (found == SQLITE_DONE) return;
    if (found != SQLITE_ROW) Raise(db, found, "cannot read the schema of", file);
    const std::string kind = ColumnText(type.get(), 0);
    if (kind != "table") {
        throw DamagedFile(fmt::format("'{}' in {} is a {}, not a table", shape.name, file.string(), kind));
    }

    const Statement info = Prepare(db, fmt::format("PRAGMA table_info(\"{}\")", shape.name), file);
    std::vector<std::string> columns;
    std::string primaryKey;
    int keyColumns = 0;
    for (int rc = sqlite3_step(info.get()); rc != SQLITE_DONE; rc = sqlite3_step(info.get())) {
        if (rc != SQLITE_ROW) Raise(db, rc, "cannot read the columns of", file);
        columns.push_back(ColumnText(info.get(), 1));
        // Column 5 of table_info is the column's place in the primary key, counted from 1, or 0
        // outside it. A key over two columns leaves keyColumns at 2, which matches no shape.
        if (sqlite3_column_int(info.get(), 5) > 0) {
            ++keyColumns;
            primaryKey = columns.back();
        }
    }
    std::vector<std::string> expected(shape.columns.begin(), shape.columns.end());
    // Sorting both lists makes column order irrelevant; the names must still agree in number and
    // in case.
    std::sort(columns.begin(), columns.end());
    std::sort(expected.begin(), expected.end());
    const bool keyMatches =
        shape.primaryKey.empty() ? keyColumns == 0 : keyColumns == 1 && primaryKey == shape.primaryKey;
    if (columns != expected || !keyMatches) {
        throw DamagedFile(
            fmt::format("table '{}' in {} has columns ({}) with primary key '{}', not ({}) with '{}'",
                        shape.name, file.string(), fmt::join(columns, ", "),
                        keyColumns == 1 ? primaryKey : std::string(keyColumns ? "several" : ""),
                        fmt::join(shape.columns, ", "), shape.primaryKey));
    }
}

}  // namespace

void DbCloser::operator()(sqlite3* db) const {
    // close_v2 accepts null and, while statements are still open, puts the real close off until
    // the last one is finalized.
    sqlite3_close_v2(db);
}

void StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void Raise(sqlite3* db, int code, std::string_view what, const std::filesystem::path& file) {
    // sqlite3_errmsg describes the latest call on db, so Raise has to come before any other call
    // on that handle.
    std::string message =
        fmt::format("{} {}: {}", what, file.string(), db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    if (IsDamage(code)) throw DamagedFile(message);
    throw std::runtime_error(message);
}

PrefsFault FaultOf(sqlite3* db, int code, std::string detail) {
    using Cause = PrefsFault::Cause;
    Cause cause = Cause::Other;
    switch (code & 0xFF) {
        case SQLITE_FULL:
            cause = Cause::DiskFull;
            break;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_CANTOPEN:
            cause = Cause::ReadOnly;
            break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            cause = Cause::Busy;
            break;
        case SQLITE_IOERR: {
            // The result code alone does not say why the I/O failed; the system's errno may.
            // ENOSPC gives DiskFull, EROFS gives ReadOnly, and without a handle error is 0 and the
            // cause is Io.
            const int error = db ? sqlite3_system_errno(db) : 0;
            if (error == ENOSPC || error == EDQUOT || error == EFBIG) {
                cause = Cause::DiskFull;
            } else if (error == EROFS || error == EACCES || error == EPERM) {
                cause = Cause::ReadOnly;
            } else {
                cause = Cause::Io;
            }
            break;
        }
        default:
            break;
    }
    return PrefsFault{cause, std::move(detail)};
}

DbHandle Open(const std::filesystem::path& file, bool create) {
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const int opened = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // SQLite usually hands back a handle even when opening fails, and it must be closed; owning it
    // before the check covers the throw.
    DbHandle db(raw);
    if (opened != SQLITE_OK) Raise(db.get(), opened, "cannot open", file);
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), kBusyMillis);
    return db;
}

Statement Prepare(sqlite3* db, std::string_view sql, const std::filesystem::path& file) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) Raise(db, rc, fmt::format("cannot prepare '{}' on", sql), file);
    return statement;
}

std::vector<std::string> Run(sqlite3* db, std::string_view sql, const std::filesystem::path& file) {
    Statement statement = Prepare(db, sql, file);
    std::vector<std::string> rows;
    for (;;) {
        const int rc = sqlite3_step(statement.get());
        if (rc == SQLITE_DONE) return rows;
        if (rc != SQLITE_ROW) Raise(db, rc, fmt::format("'{}' failed on", sql), file);
        rows.push_back(ColumnText(statement.get(), 0));
    }
}

void CheckFile(sqlite3* db, const std::filesystem::path& file, std::span<const TableShape> tables) {
    const std::vector<std::string> check = Run(db, "PRAGMA quick_check", file);
    // A sound file yields exactly one row, "ok". Otherwise the rows are problems found, and the
    // first goes into the message.
    if (check != std::vector<std::string>{"ok"}) {
        throw DamagedFile("integrity check of " + file.string() +
                          " failed: " + (check.empty() ? "" : check.front()));
    }
    for (const TableShape& table : tables) CheckTable(db, file, table);
}

std::filesystem::path MoveAsideLogged(const std::filesystem::path& file, std::string_view what,
                                      const DamagedFile& damage) {
    // The move comes before the log line, so a move that throws is not reported as done.
    std::filesystem::path moved = MoveDamagedFileAside(file, std::chrono::system_clock::now());
    LogWarning("{} damaged ({}); moved it to {} and starting a fresh one", what, damage.what(),
               moved.string());
    return moved;
}

}  // namespace engine::sqlite
