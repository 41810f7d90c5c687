#pragma once

#include "engine/render/atlas.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RenderBackend;

// Every atlas the game draws from, by name ("ui" for atlases/ui.json).
class Atlases {
public:
    // Without a backend, images are only checked for existence (tools, tests).
    explicit Atlases(RenderBackend* backend = nullptr) : mBackend(backend) {}

    // The index files of a folder, sorted by name. Throws when the folder is missing.
    static std::vector<std::filesystem::path> ListIndexes(const std::filesystem::path& dir);

    // Loads every index of the folder at once. Throws on the first one that
    // is broken (its path in the message); those read before it stay loaded.
    void Load(const std::filesystem::path& dir);
    // Loads (or reloads) one index; lets a loading screen spread the work.
    const Atlas& LoadIndex(const std::filesystem::path& indexFile);
    // Adds an atlas built in code, replacing one of the same name.
    const Atlas& Add(Atlas atlas);

    const Atlas* Find(std::string_view name) const;
    const SpriteFrame* FindSprite(std::string_view atlas, std::string_view sprite) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::vector<std::string> Names() const;

    // Changes whenever an atlas is added or replaced, so cached frame
    // pointers know to look again.
    std::uint64_t Generation() const { return mGeneration; }

private:
    RenderBackend* mBackend;
    std::map<std::string, std::unique_ptr<Atlas>, std::less<>> mAtlases;
    std::uint64_t mGeneration = 1;
};

}  // namespace engine
