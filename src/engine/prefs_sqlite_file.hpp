#pragma once

#include "engine/prefs.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// What every SQLite store file of the game shares (the preferences, the game
// services' records): opening, judging a file before anything writes to it,
// and telling damage apart from a disk that merely refuses to write.
namespace engine::sqlite {

struct DbCloser {
    void operator()(sqlite3* db) const;
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The file is there but is not a sound store: it gets moved aside. Any other
// failure (no permission, disk full, I/O error) must not cost the player the
// file, so it is a plain runtime_error.
struct DamagedFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A failure of a call on `db` (which may be null), naming the file.
[[noreturn]] void Raise(sqlite3* db, int code, std::string_view what, const std::filesystem::path& file);
// Why a write failed, as a store fault.
PrefsFault FaultOf(sqlite3* db, int code, std::string detail);

// Opens read-write (creating the file when `create`), with extended codes and
// a short busy timeout: a frame never waits long on someone else's lock.
DbHandle Open(const std::filesystem::path& file, bool create);
Statement Prepare(sqlite3* db, std::string_view sql, const std::filesystem::path& file);
// Runs a statement to the end; returns the first column of each row.
std::vector<std::string> Run(sqlite3* db, std::string_view sql, const std::filesystem::path& file);

// A table the store reads and writes: its columns by name, and which of them
// is the primary key (none for a table keyed by rowid).
struct TableShape {
    std::string_view name;
    std::vector<std::string_view> columns;
    std::string_view primaryKey;
};

// Throws DamagedFile when the file fails its integrity check or holds an
// object under one of the tables' names that is not that table exactly (a
// view, a missing primary key, another column set). Absent tables are fine.
void CheckFile(sqlite3* db, const std::filesystem::path& file, std::span<const TableShape> tables);

// Runs open(); when it throws DamagedFile, moves the file and its journal
// aside (logged, with `what` naming the store), then runs open() again on the
// fresh file. Returns where the damaged file went, if it did.
template <typename OpenFile>
std::optional<std::filesystem::path> OpenOrMoveAside(const std::filesystem::path& file, std::string_view what,
                                                     OpenFile&& open);
std::filesystem::path MoveAsideLogged(const std::filesystem::path& file, std::string_view what,
                                      const DamagedFile& damage);

template <typename OpenFile>
std::optional<std::filesystem::path> OpenOrMoveAside(const std::filesystem::path& file, std::string_view what,
                                                     OpenFile&& open) {
    try {
        open();
        return std::nullopt;
    } catch (const DamagedFile& damage) {
        // Never repair in place: keep the bytes for a later look and start over.
        std::filesystem::path moved = MoveAsideLogged(file, what, damage);
        open();
        return moved;
    }
}

}  // namespace engine::sqlite
