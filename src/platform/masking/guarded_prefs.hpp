#pragma once

#include "engine/prefs.hpp"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Tamper-resistant integer store layered on the preference store. Each value
// is kept under its key as a string "<value>:<tag>" where the tag is
// HMAC-SHA-256(guardKey, key || ':' || value), hex. A value whose tag does not
// verify (hand-edited, wrong kind, damaged) reads as missing: Get returns the
// fallback and the event is logged once per key.
class GuardedPrefs {
public:
    GuardedPrefs(engine::Prefs& prefs, std::vector<std::uint8_t> guardKey);

    bool HasKey(std::string_view key) const;  // present and verified
    int GetInt(std::string_view key, int fallback = 0) const;
    std::optional<int> TryGetInt(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);

    engine::Prefs& Store() const { return mPrefs; }

private:
    std::string Tag(std::string_view key, int value) const;

    engine::Prefs& mPrefs;
    std::vector<std::uint8_t> mGuardKey;
    mutable std::set<std::string, std::less<>> mReportedTamper;
};

}  // namespace platform
