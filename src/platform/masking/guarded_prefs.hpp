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
// HMAC-SHA-256(guardKey, profileId ':' key ':' value), hex, and profileId is
// a random id the store makes the first time it opens a profile (kept in the
// plain store under PROFILE_ID_KEY). A value whose tag does not verify
// (hand-edited, copied from another profile, wrong kind, damaged) reads as
// missing, is logged once per key, and is kept as it was under
// "<key>.unverified" before any write replaces it.
//
// This stops casual edits of the store file; it cannot stop someone who reads
// the guard key out of the game's own files.
class GuardedPrefs {
public:
    static constexpr std::string_view PROFILE_ID_KEY = "guardProfileId";
    static constexpr std::string_view SET_ASIDE_SUFFIX = ".unverified";

    // Opens the profile: makes its id on the first run, and rewrites values
    // of a store from before the id existed (tagged over key and value only)
    // in the current form.
    GuardedPrefs(engine::Prefs& prefs, std::vector<std::uint8_t> guardKey);

    bool HasKey(std::string_view key) const;  // present and verified
    int GetInt(std::string_view key, int fallback = 0) const;
    std::optional<int> TryGetInt(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);

    engine::Prefs& Store() const { return mPrefs; }
    const std::string& ProfileId() const { return mProfileId; }

private:
    std::optional<int> Verified(std::string_view key) const;
    void SetAsideUnverified(std::string_view key);
    void OpenProfile();
    std::string Tag(std::string_view key, int value) const;
    std::string LegacyTag(std::string_view key, int value) const;
    std::string Hmac(const std::string& message) const;

    engine::Prefs& mPrefs;
    std::vector<std::uint8_t> mGuardKey;
    std::string mProfileId;
    mutable std::set<std::string, std::less<>> mReportedTamper;
};

}  // namespace platform
