/*
 * Holds typed values in a map sorted by key and looks them up without converting between kinds.
 * The typed getters go through FindAs and Find, and give the fallback both for a missing key and
 * for a value of another kind. Set does not call CheckStorable, so the check is up to the caller,
 * as in PrefsStore::Change.
 */
#include "engine/prefs_values.hpp"

#include <cmath>
#include <stdexcept>

namespace engine {

template <typename T>
const T* PrefsValues::FindAs(std::string_view key) const {
    const PrefsValue* value = Find(key);
    // With 3 stored as an int, GetFloat gets null here and returns its fallback, not 3.0.
    return value ? std::get_if<T>(value) : nullptr;
}

const PrefsValue* PrefsValues::Find(std::string_view key) const {
    const auto it = mValues.find(key);
    return it == mValues.end() ? nullptr : &it->second;
}

std::optional<Prefs::Kind> PrefsValues::KindOf(std::string_view key) const {
    const PrefsValue* value = Find(key);
    if (!value) return std::nullopt;
    // The cast holds only while the variant and the enum share one order: a float has index 1, so
    // its Kind must have the value 1.
    return static_cast<Prefs::Kind>(value->index());
}

std::vector<std::string> PrefsValues::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(mValues.size());
    for (const auto& entry : mValues) keys.push_back(entry.first);
    return keys;
}

int PrefsValues::GetInt(std::string_view key, int fallback) const {
    const int* value = FindAs<int>(key);
    return value ? *value : fallback;
}

float PrefsValues::GetFloat(std::string_view key, float fallback) const {
    const float* value = FindAs<float>(key);
    return value ? *value : fallback;
}

std::string PrefsValues::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

void PrefsValues::Set(std::string_view key, PrefsValue value) {
    const auto it = mValues.find(key);
    if (it != mValues.end()) {
        it->second = std::move(value);
    } else {
        mValues.emplace(std::string(key), std::move(value));
    }
}

void PrefsValues::Delete(std::string_view key) {
    const auto it = mValues.find(key);
    if (it != mValues.end()) mValues.erase(it);
}

void PrefsValues::CheckStorable(std::string_view key, const PrefsValue& value) {
    // Only NaN is refused; infinities pass.
    if (const float* f = std::get_if<float>(&value); f && std::isnan(*f)) {
        throw std::invalid_argument("preference '" + std::string(key) + "': NaN cannot be stored");
    }
}

}  // namespace engine
