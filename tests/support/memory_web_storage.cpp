/*
 * Keeps items in a map and puts the simulated refusals in front of it. Set and Remove pass through
 * Admit before they touch the map, so a refused write leaves the items as they were, while reads
 * answer nullopt when access is denied.
 */
#include "support/memory_web_storage.hpp"

#include "engine/prefs_sink.hpp"

namespace bunstack_test {

using engine::PrefsFault;

std::optional<std::vector<std::string>> MemoryWebStorage::Keys() const {
    if (mDenied) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& entry : mItems) keys.push_back(entry.first);
    return keys;
}

std::optional<std::string> MemoryWebStorage::Get(std::string_view key) const {
    if (mDenied) return std::nullopt;
    const auto it = mItems.find(key);
    if (it == mItems.end()) return std::nullopt;
    return it->second;
}

std::size_t MemoryWebStorage::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, value] : mItems) bytes += key.size() + value.size();
    return bytes;
}

void MemoryWebStorage::Admit() {
    if (mDenied) throw engine::PrefsWriteError({PrefsFault::Cause::ReadOnly, "SecurityError: access denied"});
    // An unset counter means no limit. Denial is tested first, so a denied write does not use up
    // the count.
    if (mWritesLeft) {
        if (*mWritesLeft == 0) throw engine::PrefsWriteError({PrefsFault::Cause::Io, "the page is gone"});
        --*mWritesLeft;
    }
}

void MemoryWebStorage::Set(std::string_view key, std::string_view value) {
    Admit();
    const auto it = mItems.find(key);
    // The replaced entry is subtracted first. With a quota of 10, growing a 2-byte key's value
    // from 4 to 8 bytes gives 6 - 6 + 2 + 8 = 10 and passes.
    const std::size_t before = it == mItems.end() ? 0 : key.size() + it->second.size();
    if (mQuota && Bytes() - before + key.size() + value.size() > *mQuota)
        throw engine::PrefsWriteError(
            {PrefsFault::Cause::DiskFull, "QuotaExceededError: the quota has been exceeded"});
    mItems.insert_or_assign(std::string(key), std::string(value));
    ++mWrites;
}

void MemoryWebStorage::Remove(std::string_view key) {
    Admit();
    // A missing key is no error and still counts as a write.
    if (const auto it = mItems.find(key); it != mItems.end()) mItems.erase(it);
    ++mWrites;
}

}  // namespace bunstack_test
