#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Why the store could not write what it was given.
struct PrefsFault {
    enum class Cause { DiskFull, ReadOnly, Busy, Io, Other };

    Cause cause = Cause::Other;
    std::string detail;  // the store's own words, for the log

    friend bool operator==(const PrefsFault& a, const PrefsFault& b) { return a.cause == b.cause; }
};

// "the disk is full", "the store cannot be written", ...: for log lines.
std::string_view DescribeCause(PrefsFault::Cause cause);

// The key-value preference store: ints, floats and strings under string keys.
// A read of a missing key, or of a key holding another kind, yields the
// default.
//
// Writes never throw for a store that cannot write. A change is visible to
// reads at once and, outside a batch, on disk when the set returns. When the
// disk refuses it (full, read-only, busy, failing), the change stays in memory
// and is pending; Fault() says why and the fault listener hears of it. Every
// later change, and every Flush(), writes everything pending in one go, so once
// a write succeeds nothing is left behind. Batches make several changes one:
// all of them reach the disk together, or none does.
class Prefs {
public:
    enum class Kind { Int, Float, String };
    // Called whenever Fault() changes: a fault begins, its cause changes, or
    // everything pending was written (nullopt).
    using FaultListener = std::function<void(const std::optional<PrefsFault>& fault)>;

    virtual ~Prefs() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::optional<Kind> KindOf(std::string_view key) const = 0;
    // Every key held, in byte order.
    virtual std::vector<std::string> Keys() const = 0;

    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    // NaN has no durable form in every store: SetFloat refuses it with
    // std::invalid_argument and keeps the old value.
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Changes between BeginBatch and the matching EndBatch are written as one
    // when the outermost batch ends. Use PrefsBatch rather than these.
    virtual void BeginBatch() = 0;
    virtual void EndBatch() = 0;

    // Tries again to write what is pending (nothing inside a batch); true
    // when nothing is left pending.
    virtual bool Flush() = 0;
    virtual bool HasPending() const = 0;
    // Why the last write failed, while changes are pending because of it.
    virtual const std::optional<PrefsFault>& Fault() const = 0;
    virtual void SetFaultListener(FaultListener listener) = 0;
};

// Several changes of one player action, written together when it goes out
// of scope:
//   { PrefsBatch purchase(prefs); prefs.SetInt("coin", c - 200); prefs.SetInt("unlockCh_3", 1); }
class PrefsBatch {
public:
    explicit PrefsBatch(Prefs& prefs) : mPrefs(&prefs) { prefs.BeginBatch(); }
    ~PrefsBatch() {
        if (mPrefs) mPrefs->EndBatch();
    }
    PrefsBatch(PrefsBatch&& other) noexcept : mPrefs(other.mPrefs) { other.mPrefs = nullptr; }
    PrefsBatch(const PrefsBatch&) = delete;
    PrefsBatch& operator=(const PrefsBatch&) = delete;
    PrefsBatch& operator=(PrefsBatch&&) = delete;

private:
    Prefs* mPrefs;
};

// SQLite file store. A file that is not a readable store (damaged, or a table
// of another shape) is moved aside (renamed with a ".damaged-<time>" suffix,
// logged) and a fresh store starts. Throws std::runtime_error when the folder
// cannot be written or the file cannot be read at all.
std::unique_ptr<Prefs> OpenSqlitePrefs(const std::filesystem::path& file);

// In-memory store for tests and tools; it never fails (see MemoryPrefsSink
// for one that fails on request).
std::unique_ptr<Prefs> MakeMemoryPrefs();

}  // namespace engine
