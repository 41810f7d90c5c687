#include "engine/prefs_memory.hpp"

#include <cmath>
#include <stdexcept>

namespace engine {

template <typename T>
const T* MemoryPrefs::Find(std::string_view key) const {
    const auto it = mValues.find(key);
    return it == mValues.end() ? nullptr : std::get_if<T>(&it->second);
}

bool MemoryPrefs::HasKey(std::string_view key) const {
    return mValues.find(key) != mValues.end();
}

std::optional<Prefs::Kind> MemoryPrefs::KindOf(std::string_view key) const {
    const auto it = mValues.find(key);
    if (it == mValues.end()) return std::nullopt;
    // The variant's alternatives are in Kind order.
    return static_cast<Kind>(it->second.index());
}

int MemoryPrefs::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float MemoryPrefs::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string MemoryPrefs::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void MemoryPrefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void MemoryPrefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void MemoryPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void MemoryPrefs::CheckStorable(std::string_view key, const Value& value) {
    if (const float* f = std::get_if<float>(&value); f && std::isnan(*f)) {
        throw std::invalid_argument("preference '" + std::string(key) + "': NaN cannot be stored");
    }
}

void MemoryPrefs::Set(std::string_view key, Value value) {
    CheckStorable(key, value);
    const auto it = mValues.find(key);
    if (it != mValues.end()) {
        it->second = std::move(value);
    } else {
        mValues.emplace(std::string(key), std::move(value));
    }
}

void MemoryPrefs::DeleteKey(std::string_view key) {
    const auto it = mValues.find(key);
    if (it != mValues.end()) mValues.erase(it);
}

void MemoryPrefs::DeleteAll() {
    mValues.clear();
}

std::unique_ptr<Prefs> MakeMemoryPrefs() {
    return std::make_unique<MemoryPrefs>();
}

}  // namespace engine
