#include "platform/masking/guarded_prefs.hpp"

#include "engine/log.hpp"
#include "platform/crypto/crypto.hpp"

#include <charconv>

namespace platform {

namespace {

constexpr std::size_t kTagHexLength = 64;

struct Stored {
    int value = 0;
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
    if (error != std::errc() || end != number.data() + number.size() || number.empty()) return std::nullopt;
    if (stored.tag.size() != kTagHexLength) return std::nullopt;
    return stored;
}

}  // namespace

GuardedPrefs::GuardedPrefs(engine::Prefs& prefs, std::vector<std::uint8_t> guardKey)
    : mPrefs(prefs), mGuardKey(std::move(guardKey)) {
    if (mGuardKey.empty()) throw std::invalid_argument("guarded preference store: the guard key is empty");
}

bool GuardedPrefs::HasKey(std::string_view key) const {
    return TryGetInt(key).has_value();
}

int GuardedPrefs::GetInt(std::string_view key, int fallback) const {
    return TryGetInt(key).value_or(fallback);
}

std::optional<int> GuardedPrefs::TryGetInt(std::string_view key) const {
    if (!mPrefs.HasKey(key)) return std::nullopt;

    const bool isString = mPrefs.KindOf(key) == engine::Prefs::Kind::String;
    const std::string text = isString ? mPrefs.GetString(key) : std::string();
    if (const auto stored = Parse(text)) {
        const std::string expected = Tag(key, stored->value);
        const std::span<const std::uint8_t> a(reinterpret_cast<const std::uint8_t*>(expected.data()),
                                              expected.size());
        const std::span<const std::uint8_t> b(reinterpret_cast<const std::uint8_t*>(stored->tag.data()),
                                              stored->tag.size());
        if (crypto::EqualConstantTime(a, b)) return stored->value;
    }

    if (mReportedTamper.insert(std::string(key)).second) {
        engine::LogWarning("guarded preference '{}' failed verification; reading it as missing", key);
    }
    return std::nullopt;
}

void GuardedPrefs::SetInt(std::string_view key, int value) {
    mPrefs.SetString(key, std::to_string(value) + ":" + Tag(key, value));
    // A fresh, verified value: a later tampering deserves its own report.
    if (const auto it = mReportedTamper.find(key); it != mReportedTamper.end()) mReportedTamper.erase(it);
}

void GuardedPrefs::DeleteKey(std::string_view key) {
    mPrefs.DeleteKey(key);
}

std::string GuardedPrefs::Tag(std::string_view key, int value) const {
    std::string message(key);
    message += ':';
    message += std::to_string(value);
    return crypto::ToHex(crypto::HmacSha256(mGuardKey, crypto::ToBytes(message)));
}

}  // namespace platform
