#pragma once

#include "engine/web_storage.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace bunstack_test {

// A browser's local storage in memory, with its ways of refusing: a quota
// over keys and values, a page the browser does not let use it, and a cut
// after some more writes (the tab closed in the middle of a save).
class MemoryWebStorage final : public engine::WebStorage {
public:
    std::optional<std::vector<std::string>> Keys() const override;
    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Remove(std::string_view key) override;

    // Bytes of keys and values it holds at most.
    void SetQuota(std::optional<std::size_t> bytes) { mQuota = bytes; }
    // Reads find nothing and writes are refused, as in a page denied storage.
    void SetDenied(bool denied) { mDenied = denied; }
    // Only the next `writes` sets or removes go through; none after them.
    void CutAfter(std::optional<std::size_t> writes) { mWritesLeft = writes; }

    const std::map<std::string, std::string, std::less<>>& Items() const { return mItems; }
    std::size_t Bytes() const;
    std::size_t Writes() const { return mWrites; }

private:
    void Admit();

    std::map<std::string, std::string, std::less<>> mItems;
    std::optional<std::size_t> mQuota;
    std::optional<std::size_t> mWritesLeft;
    std::size_t mWrites = 0;
    bool mDenied = false;
};

}  // namespace bunstack_test
