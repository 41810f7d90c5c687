#pragma once

#include "engine/prefs_sink.hpp"
#include "engine/prefs_store.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The preferences in one SQLite file, table prefs(key TEXT PRIMARY KEY, kind
// TEXT NOT NULL, value). Every write is one transaction, synced before it
// returns (WAL journal, synchronous=FULL), so a killed process or a power cut
// keeps all of it or none of it.
//
// A row that does not hold what its kind says (hand-edited, written by
// something else) is set aside as it is, into prefs_set_aside, before any
// write may replace it, and reads as missing.
class SqlitePrefsSink final : public PrefsSink {
public:
    // Opens the file, moving a damaged one aside. Throws std::runtime_error
    // when the folder cannot be written or the file cannot be read.
    explicit SqlitePrefsSink(std::filesystem::path file);
    ~SqlitePrefsSink() override;
    SqlitePrefsSink(const SqlitePrefsSink&) = delete;
    SqlitePrefsSink& operator=(const SqlitePrefsSink&) = delete;

    // The values found at open (once).
    PrefsValues TakeLoaded() { return std::move(mLoaded); }
    void Write(const PrefsChanges& changes) override;

    const std::filesystem::path& File() const { return mFile; }
    const std::optional<std::filesystem::path>& MovedAside() const { return mMovedAside; }

private:
    struct Connection;
    struct SetAside {
        std::string key;
        std::string reason;
    };

    void OpenAndLoad();
    void Connect(bool create);
    void Transaction(const PrefsChanges& changes);

    std::filesystem::path mFile;
    std::optional<std::filesystem::path> mMovedAside;
    std::unique_ptr<Connection> mConnection;  // null until writes can be tried
    PrefsValues mLoaded;
    std::vector<SetAside> mSetAside;  // undecodable rows not yet moved
};

// The store over SqlitePrefsSink.
class SqlitePrefs final : public PrefsStore {
public:
    explicit SqlitePrefs(const std::filesystem::path& file);

    const std::filesystem::path& File() const { return mSink.File(); }
    // Where a damaged file found at open was moved, if one was.
    const std::optional<std::filesystem::path>& MovedAside() const { return mSink.MovedAside(); }

private:
    SqlitePrefsSink& mSink;
};

}  // namespace engine
