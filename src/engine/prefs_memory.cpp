/*
 * Applies change sets to values held in memory, or refuses them whole while a failure is set.
 */
#include "engine/prefs_memory.hpp"

#include "engine/prefs_store.hpp"

namespace engine {

void MemoryPrefsSink::Write(const PrefsChanges& changes) {
    if (mFailure) {
        ++mRefusals;
        throw PrefsWriteError(*mFailure);
    }
    // The clear goes first because the entries are newer than it and must survive it.
    if (changes.clearAll) mDurable.Clear();
    for (const auto& [key, value] : changes.entries) {
        if (value) {
            mDurable.Set(key, *value);
        } else {
            mDurable.Delete(key);
        }
    }
    ++mWrites;
}

std::unique_ptr<Prefs> MakeMemoryPrefs() {
    return std::make_unique<PrefsStore>(std::make_unique<MemoryPrefsSink>(), PrefsValues{});
}

}  // namespace engine
