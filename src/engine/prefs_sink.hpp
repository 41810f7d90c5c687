#pragma once

#include "engine/prefs.hpp"
#include "engine/prefs_values.hpp"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

// Changes not yet on disk: an optional clear of everything, then each key's
// newest value (nullopt: the key was deleted).
struct PrefsChanges {
    bool clearAll = false;
    std::map<std::string, std::optional<PrefsValue>, std::less<>> entries;

    bool Empty() const { return !clearAll && entries.empty(); }
    std::size_t Count() const { return entries.size() + (clearAll ? 1 : 0); }
};

// A sink's refusal to write, with the reason.
class PrefsWriteError : public std::runtime_error {
public:
    explicit PrefsWriteError(PrefsFault fault) : std::runtime_error(fault.detail), mFault(std::move(fault)) {}
    const PrefsFault& Fault() const { return mFault; }

private:
    PrefsFault mFault;
};

// Where a store's values live durably: a database file, the browser's local
// storage, nothing at all. PrefsStore keeps the values in memory and hands the
// sink what changed.
class PrefsSink {
public:
    virtual ~PrefsSink() = default;
    // Makes every change durable, all of them or none; throws PrefsWriteError
    // when it cannot.
    virtual void Write(const PrefsChanges& changes) = 0;
};

}  // namespace engine
