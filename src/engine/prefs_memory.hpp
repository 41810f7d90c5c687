#pragma once

#include "engine/prefs.hpp"

#include <map>
#include <variant>

namespace engine {

// Keys and values held in memory only. Also the read cache of the SQLite store.
class MemoryPrefs final : public Prefs {
public:
    using Value = std::variant<int, float, std::string>;

    bool HasKey(std::string_view key) const override;
    std::optional<Kind> KindOf(std::string_view key) const override;

    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void Set(std::string_view key, Value value);
    // NaN has no durable form in every store, so no store takes it.
    static void CheckStorable(std::string_view key, const Value& value);
    std::size_t Size() const { return mValues.size(); }

private:
    template <typename T>
    const T* Find(std::string_view key) const;

    std::map<std::string, Value, std::less<>> mValues;
};

}  // namespace engine
