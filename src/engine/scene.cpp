/*
 * Builds scenes around a root node they own, and keeps the catalog in which a scene's position in
 * the vector is its build index. Registration rejects bad entries, so lookups can rely on unique
 * names and non-empty builders.
 */
#include "engine/scene.hpp"

#include <stdexcept>

namespace engine {

// The root takes its name from mName because the parameter has already been moved from; this
// relies on mName being declared before mRoot.
Scene::Scene(std::string name, int buildIndex)
    : mName(std::move(name)), mBuildIndex(buildIndex), mRoot(std::make_unique<Node>(mName)) {
    mRoot->mScene = this;
}

Scene::~Scene() = default;

int SceneCatalog::Register(std::string name, SceneBuilder builder) {
    if (name.empty()) throw std::invalid_argument("scene name is empty");
    if (!builder) throw std::invalid_argument("scene '" + name + "' has no builder");
    if (IndexOf(name)) throw std::invalid_argument("scene '" + name + "' is registered twice");
    mEntries.push_back({std::move(name), std::move(builder)});
    // Counted after the push, so the first scene gets 0.
    return Count() - 1;
}

std::optional<int> SceneCatalog::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

const std::string& SceneCatalog::NameOf(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= Count()) {
        throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    }
    return mEntries[static_cast<std::size_t>(buildIndex)].name;
}

const SceneBuilder& SceneCatalog::BuilderOf(int buildIndex) const {
    NameOf(buildIndex);  // validates the index
    return mEntries[static_cast<std::size_t>(buildIndex)].builder;
}

}  // namespace engine
