#pragma once

#include "engine/prefs.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PrefsValue = std::variant<int, float, std::string>;  // alternatives in Prefs::Kind order

// Keys and their values in memory: what every store reads from.
class PrefsValues {
public:
    bool HasKey(std::string_view key) const { return mValues.find(key) != mValues.end(); }
    std::optional<Prefs::Kind> KindOf(std::string_view key) const;
    std::vector<std::string> Keys() const;
    const PrefsValue* Find(std::string_view key) const;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void Set(std::string_view key, PrefsValue value);
    void Delete(std::string_view key);
    void Clear() { mValues.clear(); }
    std::size_t Size() const { return mValues.size(); }

    // NaN has no durable form in every store, so no store takes it.
    static void CheckStorable(std::string_view key, const PrefsValue& value);

private:
    template <typename T>
    const T* FindAs(std::string_view key) const;

    std::map<std::string, PrefsValue, std::less<>> mValues;
};

}  // namespace engine
