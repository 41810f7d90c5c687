/*
 * Reads a stored value with its kind and keeps copies of values under names that are still free.
 * The copy search relies on the kind-aware read, so an int 1 and a float 1.0 count as different
 * values.
 */
#include "engine/prefs_side_copy.hpp"

namespace engine {

std::optional<PrefsValue> ReadStored(const Prefs& prefs, std::string_view key) {
    const auto kind = prefs.KindOf(key);
    if (!kind) return std::nullopt;
    switch (*kind) {
        case Prefs::Kind::Int:
            return PrefsValue(prefs.GetInt(key));
        case Prefs::Kind::Float:
            return PrefsValue(prefs.GetFloat(key));
        case Prefs::Kind::String:
            break;
    }
    return PrefsValue(prefs.GetString(key));
}

std::string KeepSideCopy(Prefs& prefs, std::string_view base, const PrefsValue& value) {
    std::string key(base);
    // The first pass tests `base` itself; `n` numbers the next name to try. With `base` and
    // "<base>.1" taken by other values, the third pass finds "<base>.2" free and ends the loop.
    for (int n = 1;; ++n) {
        const std::optional<PrefsValue> earlier = ReadStored(prefs, key);
        if (!earlier) break;
        if (*earlier == value) return key;
        key = std::string(base) + "." + std::to_string(n);
    }
    if (const int* i = std::get_if<int>(&value)) {
        prefs.SetInt(key, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        prefs.SetFloat(key, *f);
    } else {
        prefs.SetString(key, std::get<std::string>(value));
    }
    return key;
}

}  // namespace engine
