/*
 * Holds the loaded atlases by name. Index files and atlases built in code both end in Add, the one
 * place that changes the map and the generation, so a cache that compares generations notices
 * either kind of change.
 */
#include "engine/render/atlases.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

std::vector<std::filesystem::path> Atlases::ListIndexes(const std::filesystem::path& dir) {
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error))
        throw std::runtime_error("atlas folder missing: " + dir.string());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration comes in no set order; sorting fixes which index loads first and so
    // which error is met first.
    std::sort(files.begin(), files.end());
    return files;
}

void Atlases::Load(const std::filesystem::path& dir) {
    for (const auto& file : ListIndexes(dir)) LoadIndex(file);
}

const Atlas& Atlases::LoadIndex(const std::filesystem::path& indexFile) {
    // Atlas::Load throws before Add is reached, so a failed reload leaves the earlier atlas in
    // place.
    return Add(Atlas::Load(indexFile, mBackend));
}

const Atlas& Atlases::Add(Atlas atlas) {
    std::string name = atlas.Name();
    auto& slot = mAtlases[std::move(name)];
    // Replacing destroys the old Atlas, and pointers to it or its frames dangle from here on.
    slot = std::make_unique<Atlas>(std::move(atlas));
    ++mGeneration;
    return *slot;
}

const Atlas* Atlases::Find(std::string_view name) const {
    auto it = mAtlases.find(name);
    return it == mAtlases.end() ? nullptr : it->second.get();
}

const SpriteFrame* Atlases::FindSprite(std::string_view atlas, std::string_view sprite) const {
    const Atlas* found = Find(atlas);
    return found ? found->Find(sprite) : nullptr;
}

std::vector<std::string> Atlases::Names() const {
    std::vector<std::string> names;
    names.reserve(mAtlases.size());
    for (const auto& entry : mAtlases) names.push_back(entry.first);
    return names;
}

}  // namespace engine
