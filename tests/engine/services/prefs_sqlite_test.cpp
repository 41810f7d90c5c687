/*
 * Checks the SQLite settings store on real files: that values outlive a close or a kill, and what
 * happens when a file refuses writes or is damaged. Tests write through the store and then look at
 * the same file from outside, by a second SQLite connection or by its bytes. A row that cannot be
 * read is kept in the table prefs_set_aside, while a file that cannot be used is renamed and a
 * fresh one started. Changes that cannot be written stay in memory, reported by Fault and
 * HasPending, until a later write takes them along.
 */
#include "engine/prefs_sqlite.hpp"

#include "engine/prefs_damaged_file.hpp"
#include "engine/prefs_sqlite_file.hpp"
#include "engine/services/error_text.hpp"
#include "engine/services/log_capture.hpp"
#include "engine/services/temp_dir.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using bunstack_test::ReadBytes;
using bunstack_test::WriteBytes;

// Gives each test a folder of its own and captures the log. The store's file does not exist at
// first; the test makes it by opening a store or by writing bytes there.
class SqlitePrefsTest : public ::testing::Test {
protected:
    fs::path File() const { return mDir / "prefs.sqlite3"; }

    // Runs SQL on the file with a separate connection, as a hand edit would.
    void Edit(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        // The message is copied and the connection closed before the last check, because a failed
        // ASSERT returns at once and would leave both behind.
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    // Returns the first column of the first row as text. No row and a NULL both give an empty
    // string, while SQL that does not compile fails the test. The checks here are not fatal ones,
    // since gtest's ASSERT macros work only in functions that return void.
    std::string QueryText(const std::string& sql) const {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
        } else if (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            // The text belongs to the statement, so it is copied before the statement is
            // finalized.
            out = text ? text : "";
        }
        // The statement goes first: sqlite3_close refuses to close a connection that still has
        // one. Finalizing a null statement does nothing.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return out;
    }

    bunstack_test::TempDir mDir;
    bunstack_test::LogCapture mLog;
};

TEST_F(SqlitePrefsTest, ValuesAndKindsSurviveReopening) {
    {
        // The inner block closes the store, so what the second one returns must have come from the
        // file.
        auto prefs = engine::OpenSqlitePrefs(File());
        prefs->SetInt("coin", 250);
        prefs->SetFloat("EFFECT_VOLUME", 0.8f);
        prefs->SetString("LanguageSaved", "Korean");
        prefs->SetInt("gone", 1);
        prefs->DeleteKey("gone");
    }
    auto prefs = engine::OpenSqlitePrefs(File());
    EXPECT_EQ(prefs->GetInt("coin"), 250);
    EXPECT_EQ(prefs->GetFloat("EFFECT_VOLUME"), 0.8f);
    EXPECT_EQ(prefs->GetString("LanguageSaved"), "Korean");
    EXPECT_FALSE(prefs->HasKey("gone"));
    prefs.reset();
    // Write-ahead logging is recorded in the database file itself, so a separate connection sees
    // the mode the store chose.
    EXPECT_EQ(QueryText("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(QueryText("SELECT kind FROM prefs WHERE key = 'EFFECT_VOLUME'"), "float");
}

TEST_F(SqlitePrefsTest, ASetIsOnDiskWhenTheProcessIsKilledRightAfter) {
    // The child writes and kills itself, and the parent then opens the same file. SIGKILL cannot
    // be caught, so no destructor or exit handler gets a chance to save anything.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No exception may leave this block, or the child would carry on as a second copy of the
        // test program. _exit also skips the exit handlers and output buffers inherited from the
        // parent. Status 3 means that the store threw, 4 that the signal did not end the process.
        try {
            auto prefs = engine::OpenSqlitePrefs(File());
            prefs->SetInt("coin", 1234);
            prefs->SetString("json", "{\"saved\": true}");
            raise(SIGKILL);  // with the store still open: no close, no checkpoint
        } catch (...) {
            _exit(3);
        }
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    // Killed before any checkpoint: the values live only in the journal.
    EXPECT_TRUE(fs::exists(fs::path(File().string() + "-wal")));

    // Opening the file again recovers the changes that were committed to the journal.
    auto prefs = engine::OpenSqlitePrefs(File());
    EXPECT_EQ(prefs->GetInt("coin"), 1234);
    EXPECT_EQ(prefs->GetString("json"), "{\"saved\": true}");
}

TEST_F(SqlitePrefsTest, SqlLookingKeysAndValuesAreStoredLiterally) {
    const std::string keys[] = {
        "x'); DROP TABLE prefs; --", "' OR '1'='1", "key\"with\"quotes", "semi;colon", "percent%_wild",
    };
    {
        auto prefs = engine::OpenSqlitePrefs(File());
        int n = 0;
        // Each key gets a number of its own, 1 to 5, so a mix-up between two keys would show when
        // they are read back.
        for (const std::string& key : keys) prefs->SetInt(key, ++n);
        prefs->SetString("plain", "'); DELETE FROM prefs; --");
        // % matches anything in a LIKE pattern. Here it must be taken as a key that does not
        // exist, so nothing is deleted and the count at the end is 6: five keys and "plain".
        prefs->DeleteKey("%");
    }
    auto prefs = engine::OpenSqlitePrefs(File());
    int n = 0;
    for (const std::string& key : keys) EXPECT_EQ(prefs->GetInt(key), ++n) << key;
    EXPECT_EQ(prefs->GetString("plain"), "'); DELETE FROM prefs; --");
    prefs.reset();
    EXPECT_EQ(QueryText("SELECT count(*) FROM prefs"), "6");
}

TEST_F(SqlitePrefsTest, ARowThatDoesNotHoldItsKindIsSetAsideBeforeAnythingReplacesIt) {
    {
        auto prefs = engine::OpenSqlitePrefs(File());
        prefs->SetInt("coin", 5);
        prefs->SetInt("best", 8);
        prefs->SetString("json", "{\"mFoodbook\": []}");
    }
    // One row keeps its kind but holds a text that is no integer; the other keeps its value but
    // gets a kind the store does not know. Both must be treated as absent when the file is opened,
    // each with a log line, while "best" is read as usual.
    Edit("UPDATE prefs SET value = 'lots' WHERE key = 'coin'");
    Edit("UPDATE prefs SET kind = 'strnig' WHERE key = 'json'");
    auto prefs = engine::OpenSqlitePrefs(File());
    EXPECT_FALSE(prefs->HasKey("coin"));
    EXPECT_EQ(prefs->GetInt("coin", -1), -1);
    EXPECT_FALSE(prefs->HasKey("json"));
    EXPECT_EQ(prefs->GetInt("best"), 8);
    EXPECT_EQ(mLog.CountContaining("'coin'"), 1u);
    EXPECT_EQ(mLog.CountContaining("'json'"), 1u);

    prefs->SetInt("coin", 6);  // a later set replaces the row, never the kept copy
    prefs->SetString("json", "{}");
    EXPECT_EQ(prefs->GetInt("coin"), 6);
    prefs.reset();
    // The copy holds the kind and value exactly as found, even the unknown kind, so nothing the
    // file held is lost.
    EXPECT_EQ(QueryText("SELECT value FROM prefs_set_aside WHERE key = 'coin' AND kind = 'int'"), "lots");
    EXPECT_EQ(QueryText("SELECT value FROM prefs_set_aside WHERE key = 'json' AND kind = 'strnig'"),
              "{\"mFoodbook\": []}");
    EXPECT_EQ(QueryText("SELECT count(*) FROM prefs_set_aside"), "2");

    // Kept rows are not set aside again at the next start.
    prefs = engine::OpenSqlitePrefs(File());
    EXPECT_EQ(prefs->GetString("json"), "{}");
    prefs.reset();
    EXPECT_EQ(QueryText("SELECT count(*) FROM prefs_set_aside"), "2");
}

// Files may grow only this far: every write past it fails, as on a disk that
// has gone bad or a quota that has been reached.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &mSaved);
        // By default this signal ends the process when a file reaches the limit. Ignored, it lets
        // the write fail with an error that SQLite can report.
        mOldHandler = std::signal(SIGXFSZ, SIG_IGN);  // a refused write, not a dead process
        Set(bytes);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &mSaved);
        std::signal(SIGXFSZ, mOldHandler);
    }
    void Lift() { setrlimit(RLIMIT_FSIZE, &mSaved); }
    // Only the soft limit changes. The hard limit stays as saved, because a process without
    // special rights could not raise it again.
    void Set(rlim_t bytes) {
        rlimit limit = mSaved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

private:
    rlimit mSaved{};
    void (*mOldHandler)(int) = nullptr;
};

TEST_F(SqlitePrefsTest, ARefusedWriteKeepsTheChangesInMemoryAndTheNextWriteTakesThemAll) {
    // 300 KiB is well past the 128 KiB limit set below, so this value cannot be written while the
    // limit stands, whereas the first "coin" is stored before the limit comes into force.
    const std::string document(300 * 1024, 'd');
    {
        engine::SqlitePrefs prefs(File());
        std::vector<std::optional<engine::PrefsFault>> heard;
        prefs.SetFaultListener(
            [&](const std::optional<engine::PrefsFault>& fault) { heard.push_back(fault); });
        prefs.SetInt("coin", 5);

        FileSizeLimit limit(128 * 1024);
        EXPECT_NO_THROW(prefs.SetString("json", document));
        // This change is small, but it waits together with the large one that was refused, so it
        // does not reach the file either.
        EXPECT_NO_THROW(prefs.SetInt("coin", 6));
        EXPECT_EQ(prefs.GetInt("coin"), 6);
        EXPECT_EQ(prefs.GetString("json"), document);
        ASSERT_TRUE(prefs.Fault().has_value());
        EXPECT_EQ(prefs.Fault()->cause, engine::PrefsFault::Cause::Io) << prefs.Fault()->detail;
        // Two writes were refused for the same cause, but the listener is called once: it hears of
        // a change in the fault, not of each failed write.
        EXPECT_EQ(heard.size(), 1u);
        // What a restart now would find: the last change that was written. (A
        // refused write lets go of the file, so another reader can look.)
        EXPECT_EQ(QueryText("SELECT value FROM prefs WHERE key = 'coin'"), "5");

        limit.Lift();
        // A set of another key is enough to write everything that waits: the document, "coin" as 6
        // and "best" as 2. The fault ends with it, which is the listener's second call.
        prefs.SetInt("best", 2);
        EXPECT_FALSE(prefs.Fault().has_value());
        EXPECT_FALSE(prefs.HasPending());
        ASSERT_EQ(heard.size(), 2u);
    }
    engine::SqlitePrefs reopened(File());
    EXPECT_EQ(reopened.GetInt("coin"), 6);
    EXPECT_EQ(reopened.GetInt("best"), 2);
    EXPECT_EQ(reopened.GetString("json"), document);
}

TEST(SqliteFaults, EachRefusalIsNamedForWhatThePlayerCanDo) {
    using Cause = engine::PrefsFault::Cause;
    // Some of these are extended codes, which carry the basic code in their low byte:
    // SQLITE_IOERR_WRITE and SQLITE_IOERR_FSYNC are both forms of SQLITE_IOERR. They must lead to
    // the same cause as the basic code would.
    const std::pair<int, Cause> cases[] = {
        {SQLITE_FULL, Cause::DiskFull},
        {SQLITE_READONLY, Cause::ReadOnly},
        {SQLITE_READONLY_DBMOVED, Cause::ReadOnly},
        {SQLITE_CANTOPEN, Cause::ReadOnly},
        {SQLITE_PERM, Cause::ReadOnly},
        {SQLITE_BUSY, Cause::Busy},
        {SQLITE_LOCKED, Cause::Busy},
        {SQLITE_IOERR_WRITE, Cause::Io},
        {SQLITE_IOERR_FSYNC, Cause::Io},
        {SQLITE_CONSTRAINT, Cause::Other},
    };
    for (const auto& [code, cause] : cases) {
        // With null as the first argument, the cause can come only from the code.
        const engine::PrefsFault fault = engine::sqlite::FaultOf(nullptr, code, "detail");
        EXPECT_EQ(fault.cause, cause) << sqlite3_errstr(code);
        EXPECT_EQ(fault.detail, "detail");
    }
}

struct DamagedCase {
    const char* name;
    std::function<std::string(const fs::path& file)> damage;  // writes the damaged file, returns its bytes
};

// Adds a parameter to the existing fixture. WithParamInterface is used because TestWithParam would
// bring in ::testing::Test a second time as a base.
class DamagedStoreTest : public SqlitePrefsTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStoreTest, IsMovedAsideWithItsBytesAndAFreshStoreStarts) {
    const std::string damagedBytes = GetParam().damage(File());

    // Opening must not throw on a damaged file: the constructor moves it aside and goes on with an
    // empty store.
    auto prefs = std::make_unique<engine::SqlitePrefs>(File());

    ASSERT_TRUE(prefs->MovedAside().has_value());
    const fs::path moved = *prefs->MovedAside();
    // The damaged file stays in the same folder, and its new name ends in the UTC date and time,
    // such as 20240305T060708Z.
    EXPECT_EQ(moved.parent_path(), File().parent_path());
    EXPECT_TRUE(
        std::regex_match(moved.filename().string(), std::regex(R"(prefs\.sqlite3\.damaged-\d{8}T\d{6}Z)")))
        << moved;
    const std::string movedBytes = ReadBytes(moved);
    // The comparison sits inside EXPECT_TRUE so that a failure prints the two sizes and not the
    // contents of both files.
    EXPECT_TRUE(movedBytes == damagedBytes) << "moved file has " << movedBytes.size() << " bytes, expected "
                                            << damagedBytes.size() << " unchanged bytes";
    EXPECT_EQ(mLog.CountContaining("damaged"), 1u);

    // Some of the damaged files hold a readable "coin" row. It must not be carried over into the
    // fresh store.
    EXPECT_FALSE(prefs->HasKey("coin"));
    prefs->SetInt("coin", 77);
    prefs.reset();
    engine::SqlitePrefs reopened(File());
    // The fresh store has to pass the same checks when it is opened again, or each start would
    // move a file aside.
    EXPECT_FALSE(reopened.MovedAside().has_value());
    EXPECT_EQ(reopened.GetInt("coin"), 77);
}

std::string WriteNotADatabase(const fs::path& file) {
    std::string bytes = "This is a saved game from somewhere else, not an SQLite file.\n";
    // Six doublings turn the 62-byte line into 62 * 64 = 3968 bytes, more than the 100 bytes of an
    // SQLite header, so the file is refused for its content and not for being short.
    for (int i = 0; i < 6; ++i) bytes += bytes;
    WriteBytes(file, bytes);
    return bytes;
}

std::string WriteTruncatedDatabase(const fs::path& file) {
    {
        engine::SqlitePrefs prefs(file);
        // 40 values of 1500 bytes make about 60,000 bytes, spread over many pages. The block
        // closes the store before the file is read, so the journal has been folded into it.
        // Cutting it in half leaves a valid header at the start with pages missing behind it.
        for (int i = 0; i < 40; ++i) prefs.SetString("key" + std::to_string(i), std::string(1500, 'x'));
    }
    std::string bytes = ReadBytes(file);
    bytes.resize(bytes.size() / 2);
    WriteBytes(file, bytes);
    return bytes;
}

std::string WriteDatabaseWithAForeignPrefsTable(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // A sound SQLite file whose table merely shares the name: only a look at its columns can tell
    // that it is not the store's.
    sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, payload BLOB)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ReadBytes(file);
}

// A database holding `schema`, as another program or a hand edit could leave it.
std::function<std::string(const fs::path&)> DatabaseWith(std::string schema) {
    // The schema is captured by value, because the function runs long after DatabaseWith has
    // returned.
    return [schema](const fs::path& file) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return ReadBytes(file);
    };
}

// From NoPrimaryKey on, the files are sound databases whose tables have the wrong shape. Without a
// primary key on key, a row could not be replaced by its key. A view has the right columns but
// takes no writes, and a required owner column would make an insert that leaves it out fail. One
// extra column that may be empty is already too much, and prefs_set_aside is checked as strictly
// as prefs.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(
        DamagedCase{"NotADatabase", WriteNotADatabase}, DamagedCase{"Truncated", WriteTruncatedDatabase},
        DamagedCase{"ForeignTable", WriteDatabaseWithAForeignPrefsTable},
        DamagedCase{"NoPrimaryKey", DatabaseWith("CREATE TABLE prefs(key TEXT, kind TEXT NOT NULL, value);"
                                                 "INSERT INTO prefs VALUES('coin', 'int', 5)")},
        DamagedCase{"AView", DatabaseWith("CREATE TABLE t(key TEXT PRIMARY KEY, kind TEXT, value);"
                                          "CREATE VIEW prefs AS SELECT key, kind, value FROM t")},
        DamagedCase{"ExtraNotNullColumn",
                    DatabaseWith("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value, "
                                 "owner TEXT NOT NULL);"
                                 "INSERT INTO prefs VALUES('coin', 'int', 5, 'me')")},
        DamagedCase{"ExtraColumn",
                    DatabaseWith("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, "
                                 "value, note)")},
        DamagedCase{"KeyIsNotThePrimaryKey",
                    DatabaseWith("CREATE TABLE prefs(key TEXT, kind TEXT PRIMARY KEY, value)")},
        DamagedCase{"ASetAsideTableOfAnotherShape",
                    DatabaseWith("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
                                 "CREATE TABLE prefs_set_aside(x)")}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsTest, AReadOnlyStoreKeepsItsChangesUntilItIsWritableAgain) {
    // Permission bits do not hold root back, so the write would succeed and there would be no
    // fault to see.
    if (geteuid() == 0) GTEST_SKIP() << "root may write into any file";
    // The store is a temporary that closes at the end of this statement, before the permissions
    // change.
    engine::OpenSqlitePrefs(File())->SetInt("coin", 5);
    fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        engine::SqlitePrefs prefs(File());
        EXPECT_EQ(prefs.GetInt("coin"), 5);
        // Opening and reading work on a read-only file. The set does not throw either: the new
        // value is kept in memory and the fault tells that it is not on disk.
        prefs.SetInt("coin", 6);
        ASSERT_TRUE(prefs.Fault().has_value());
        EXPECT_EQ(prefs.Fault()->cause, engine::PrefsFault::Cause::ReadOnly);
        EXPECT_EQ(prefs.GetInt("coin"), 6);

        // The journal files made while it was read-only follow it back.
        fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
        // This set also writes the "coin" that was waiting, as the reopened store shows.
        prefs.SetInt("best", 2);
        EXPECT_FALSE(prefs.Fault().has_value());
        EXPECT_FALSE(prefs.HasPending());
    }
    engine::SqlitePrefs reopened(File());
    EXPECT_EQ(reopened.GetInt("coin"), 6);
    EXPECT_EQ(reopened.GetInt("best"), 2);
}

TEST_F(SqlitePrefsTest, AnEmptyFileIsAnEmptyStoreNotDamage) {
    // To SQLite a file of zero bytes is a valid database without tables, so there is nothing to
    // move aside.
    WriteBytes(File(), "");
    engine::SqlitePrefs prefs(File());
    EXPECT_FALSE(prefs.MovedAside().has_value());
    prefs.SetInt("a", 1);
    EXPECT_EQ(prefs.GetInt("a"), 1);
}

TEST_F(SqlitePrefsTest, CreatesMissingFolders) {
    const fs::path file = mDir / "a/b/c/prefs.sqlite3";
    // None of the three folders exists yet; opening the store makes them all.
    engine::OpenSqlitePrefs(file)->SetInt("x", 1);
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(SqlitePrefsTest, AFolderThatCannotBeMadeThrowsWithItsPath) {
    // A plain file takes the place where the folder would have to be, so it cannot be created.
    WriteBytes(mDir / "file", "in the way");
    const fs::path file = mDir / "file" / "prefs.sqlite3";
    const std::string error = bunstack_test::ErrorOf([&] { engine::OpenSqlitePrefs(file); });
    EXPECT_NE(error.find((mDir / "file").string()), std::string::npos) << error;
}

TEST_F(SqlitePrefsTest, AReadOnlyFolderThrowsWithItsPath) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write into any folder";
    const fs::path locked = mDir / "locked";
    fs::create_directory(locked);
    // Reading and entering remain allowed, but no file can be created inside.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string error =
        bunstack_test::ErrorOf([&] { engine::OpenSqlitePrefs(locked / "prefs.sqlite3"); });
    // The rights are given back before the check, so the folder is usable again whatever the
    // result.
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_NE(error.find(locked.string()), std::string::npos) << error;
}

TEST(MoveDamagedFileAside, NamesByUtcTimeNumbersRepeatsAndTakesTheJournalAlong) {
    bunstack_test::TempDir dir;
    const fs::path file = dir / "prefs.sqlite3";
    // 2024-03-05 06:07:08 UTC
    const auto when = std::chrono::system_clock::from_time_t(1709618828);

    WriteBytes(file, "first");
    // SQLite finds a journal by the name of its database. Left behind, this one would lie beside
    // the next store under the same name, and the damaged file would lack the changes it holds.
    WriteBytes(file.string() + "-wal", "journal");
    const fs::path first = engine::MoveDamagedFileAside(file, when);
    EXPECT_EQ(first.filename(), "prefs.sqlite3.damaged-20240305T060708Z");
    EXPECT_EQ(ReadBytes(first), "first");
    EXPECT_EQ(ReadBytes(first.string() + "-wal"), "journal");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file.string() + "-wal"));

    WriteBytes(file, "second");
    // With the same time the plain name is already taken, so "-2" is added. The earlier file must
    // not be overwritten, which the last check confirms.
    const fs::path second = engine::MoveDamagedFileAside(file, when);
    EXPECT_EQ(second.filename(), "prefs.sqlite3.damaged-20240305T060708Z-2");
    EXPECT_EQ(ReadBytes(second), "second");
    EXPECT_EQ(ReadBytes(first), "first");
}

}  // namespace
