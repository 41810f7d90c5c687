#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The key-value preference store: ints, floats and strings under string keys.
// A read of a missing key, or of a key holding another kind, yields the
// default. Every set is durable when it returns.
class Prefs {
public:
    enum class Kind { Int, Float, String };

    virtual ~Prefs() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::optional<Kind> KindOf(std::string_view key) const = 0;

    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
};

// SQLite file store. A file that is not a readable database is moved aside
// (renamed with a ".damaged-<time>" suffix, logged) and a fresh store starts.
// Throws std::runtime_error when the folder cannot be written.
std::unique_ptr<Prefs> OpenSqlitePrefs(const std::filesystem::path& file);

// In-memory store for tests and tools.
std::unique_ptr<Prefs> MakeMemoryPrefs();

}  // namespace engine
