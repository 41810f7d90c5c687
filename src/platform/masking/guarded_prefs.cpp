/*
 * Keeps integers in an ordinary preference store so that a changed row is noticed when it is read.
 * The constructor settles the profile id first, because every current tag mixes it in. Writes
 * store the value beside its tag; reads go through Verified, which parses the row and computes the
 * tag again, and TryGetInt turns a mismatch into a missing value with a warning. SetInt and
 * DeleteKey put an unverified row aside before they touch it.
 */
#include "platform/masking/guarded_prefs.hpp"

#include "engine/log.hpp"
#include "engine/prefs_side_copy.hpp"
#include "platform/crypto/crypto.hpp"

#include <charconv>
#include <random>

namespace platform {

namespace {

// SHA-256 gives 32 bytes, written as two hex digits each.
constexpr std::size_t kTagHexLength = 64;
constexpr std::size_t kProfileIdBytes = 16;

struct Stored {
    int value = 0;
    // Points into the parsed text, so it is valid only while that string lives unchanged.
    std::string_view tag;
};

// "<value>:<tag>" with a decimal int and a 64-digit hex tag, nothing else.
std::optional<Stored> Parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view number = text.substr(0, colon);
    Stored stored;
    stored.tag = text.substr(colon + 1);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), stored.value);
    // The number must fill everything before the colon: "-7" passes, while "+7", "7x" and an empty
    // part are refused, as is a value outside int.
    if (error != std::errc() || end != number.data() + number.size() || number.empty()) return std::nullopt;
    // Only the length is checked here; a tag with characters other than hex digits fails later in
    // the comparison.
    if (stored.tag.size() != kTagHexLength) return std::nullopt;
    return stored;
}

// The caller supplies `text` because the returned tag is a view into it; a local string would
// leave that view dangling. A row of another kind, such as a plain int, is no guarded value.
std::optional<Stored> ParseStored(const engine::Prefs& prefs, std::string_view key, std::string& text) {
    if (prefs.KindOf(key) != engine::Prefs::Kind::String) return std::nullopt;
    text = prefs.GetString(key);
    return Parse(text);
}

bool SameTag(const std::string& expected, std::string_view stored) {
    const std::span<const std::uint8_t> a(reinterpret_cast<const std::uint8_t*>(expected.data()),
                                          expected.size());
    const std::span<const std::uint8_t> b(reinterpret_cast<const std::uint8_t*>(stored.data()),
                                          stored.size());
    // The comparison takes the same time wherever the tags differ, so timing does not show how
    // much of a tag matched.
    return crypto::EqualConstantTime(a, b);
}

std::string FreshProfileId() {
    std::random_device device;
    std::vector<std::uint8_t> bytes(kProfileIdBytes);
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t draw = device();
        // Each draw supplies four bytes, lowest first, so 16 bytes take four draws. The second
        // bound matters only if the size stops being a multiple of four.
        for (std::size_t b = 0; b < 4 && i + b < bytes.size(); ++b)
            bytes[i + b] = static_cast<std::uint8_t>(draw >> (8 * b));
    }
    return crypto::ToHex(bytes);
}

// Accepts exactly 32 lower-case hex digits, two for each of the 16 bytes.
bool IsProfileId(std::string_view text) {
    return text.size() == 2 * kProfileIdBytes &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

GuardedPrefs::GuardedPrefs(engine::Prefs& prefs, std::vector<std::uint8_t> guardKey)
    : mPrefs(prefs), mGuardKey(std::move(guardKey)) {
    // Checked before OpenProfile, which may already tag and rewrite rows with this key.
    if (mGuardKey.empty()) throw std::invalid_argument("guarded preference store: the guard key is empty");
    OpenProfile();
}

void GuardedPrefs::OpenProfile() {
    const std::string stored = mPrefs.GetString(PROFILE_ID_KEY);
    if (IsProfileId(stored)) {
        mProfileId = stored;
        return;
    }
    // A first run, or a store from before profiles had an id. Its values
    // were tagged over key and value only; they keep verifying in the
    // current form, and from now on a row copied in from elsewhere does not.
    const engine::PrefsBatch batch(mPrefs);
    // An id that does not have the expected form is copied aside first, because the new id
    // overwrites its row.
    if (mPrefs.HasKey(PROFILE_ID_KEY))
        engine::KeepSideCopy(mPrefs, std::string(PROFILE_ID_KEY) + ".unreadable",
                             *engine::ReadStored(mPrefs, PROFILE_ID_KEY));
    // Must be set before the loop below, since Tag mixes it into every rewritten row.
    mProfileId = FreshProfileId();
    mPrefs.SetString(PROFILE_ID_KEY, mProfileId);
    int migrated = 0;
    for (const std::string& key : mPrefs.Keys()) {
        std::string text;
        const auto old = ParseStored(mPrefs, key, text);
        // Plain strings, rows of other kinds, the new id itself and rows whose old tag does not
        // match all stop here and stay as they are.
        if (!old || !SameTag(LegacyTag(key, old->value), old->tag)) continue;
        mPrefs.SetString(key, std::to_string(old->value) + ":" + Tag(key, old->value));
        ++migrated;
    }
    if (migrated > 0)
        engine::LogInfo("guarded preferences: {} value(s) now carry the profile's tag", migrated);
}

bool GuardedPrefs::HasKey(std::string_view key) const {
    return TryGetInt(key).has_value();
}

int GuardedPrefs::GetInt(std::string_view key, int fallback) const {
    return TryGetInt(key).value_or(fallback);
}

// The tag is computed from the key asked for, so a row copied from another key fails even with its
// value intact. This logs nothing, which lets SetAsideUnverified ask without causing TryGetInt's
// warning.
std::optional<int> GuardedPrefs::Verified(std::string_view key) const {
    std::string text;
    const auto stored = ParseStored(mPrefs, key, text);
    if (stored && SameTag(Tag(key, stored->value), stored->tag)) return stored->value;
    return std::nullopt;
}

std::optional<int> GuardedPrefs::TryGetInt(std::string_view key) const {
    // An absent key is normal and returns before the warning.
    if (!mPrefs.HasKey(key)) return std::nullopt;
    if (auto value = Verified(key)) return value;
    // insert reports true only when the key was not yet in the set, so repeated reads warn once;
    // the set is mutable because reading is const.
    if (mReportedTamper.insert(std::string(key)).second) {
        engine::LogWarning("guarded preference '{}' failed verification; reading it as missing", key);
    }
    return std::nullopt;
}

void GuardedPrefs::SetAsideUnverified(std::string_view key) {
    // The HasKey test also guards the dereference of ReadStored's result below.
    if (!mPrefs.HasKey(key) || Verified(key)) return;
    const std::string kept = engine::KeepSideCopy(mPrefs, std::string(key) + std::string(SET_ASIDE_SUFFIX),
                                                  *engine::ReadStored(mPrefs, key));
    engine::LogWarning("guarded preference '{}' failed verification; its stored value is kept under '{}'",
                       key, kept);
}

void GuardedPrefs::SetInt(std::string_view key, int value) {
    const engine::PrefsBatch batch(mPrefs);
    // Must come before SetString, which would overwrite the only copy of the unverified row.
    SetAsideUnverified(key);
    mPrefs.SetString(key, std::to_string(value) + ":" + Tag(key, value));
    // A fresh, verified value: a later tampering deserves its own report.
    if (const auto it = mReportedTamper.find(key); it != mReportedTamper.end()) mReportedTamper.erase(it);
}

void GuardedPrefs::DeleteKey(std::string_view key) {
    const engine::PrefsBatch batch(mPrefs);
    SetAsideUnverified(key);
    mPrefs.DeleteKey(key);
}

// For key "coins" and value 7 the message is "<id>:coins:7". The id has no colon and the value
// comes last, so a key with colons of its own stays unambiguous. Changing this form makes every
// stored tag fail.
std::string GuardedPrefs::Tag(std::string_view key, int value) const {
    return Hmac(mProfileId + ":" + std::string(key) + ":" + std::to_string(value));
}

// The form without the id, used by OpenProfile to recognise older rows; it must stay exactly as it
// is for them to be carried over.
std::string GuardedPrefs::LegacyTag(std::string_view key, int value) const {
    return Hmac(std::string(key) + ":" + std::to_string(value));
}

std::string GuardedPrefs::Hmac(const std::string& message) const {
    return crypto::ToHex(crypto::HmacSha256(mGuardKey, crypto::ToBytes(message)));
}

}  // namespace platform
