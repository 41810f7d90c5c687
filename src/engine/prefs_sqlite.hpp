#pragma once

#include "engine/prefs.hpp"
#include "engine/prefs_memory.hpp"

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

// The preference store in one SQLite file. Reads come from a cache filled at
// open; every set is one committed statement before it returns (WAL journal,
// synchronous=FULL), so a value survives a killed process or a power cut.
class SqlitePrefs final : public Prefs {
public:
    explicit SqlitePrefs(std::filesystem::path file);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    bool HasKey(std::string_view key) const override { return mCache.HasKey(key); }
    std::optional<Kind> KindOf(std::string_view key) const override { return mCache.KindOf(key); }

    int GetInt(std::string_view key, int fallback = 0) const override { return mCache.GetInt(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0.0f) const override {
        return mCache.GetFloat(key, fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
        return mCache.GetString(key, fallback);
    }

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    const std::filesystem::path& File() const { return mFile; }
    // Where a damaged file found at open was moved, if one was.
    const std::optional<std::filesystem::path>& MovedAside() const { return mMovedAside; }

private:
    struct Connection;

    static std::unique_ptr<Connection> OpenConnection(const std::filesystem::path& file, MemoryPrefs& cache);
    void Write(std::string_view key, MemoryPrefs::Value value);

    std::filesystem::path mFile;
    std::optional<std::filesystem::path> mMovedAside;
    std::unique_ptr<Connection> mDb;
    MemoryPrefs mCache;
};

}  // namespace engine
