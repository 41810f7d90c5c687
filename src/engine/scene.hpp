#pragma once

#include "engine/node.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// A loaded scene: a name, its build index and a root node it owns.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();

    const std::string& Name() const { return mName; }
    int BuildIndex() const { return mBuildIndex; }
    Node& Root() { return *mRoot; }
    const Node& Root() const { return *mRoot; }
    bool IsPersistent() const { return mBuildIndex < 0; }
    bool IsUnloading() const { return mUnloading; }
    World* GetWorld() const { return mWorld; }
    // True once the builder ran and the world woke the scene, until it goes.
    bool IsLoaded() const { return mLoaded; }

private:
    std::string mName;
    int mBuildIndex;
    std::unique_ptr<Node> mRoot;
    World* mWorld = nullptr;
    bool mLoaded = false;
    bool mUnloading = false;
    std::uint64_t mUnloadFrame = 0;  // frame of the unload request
    friend class World;
};

// Scenes are code: a builder fills the root node of a freshly created scene.
using SceneBuilder = std::function<void(Scene&)>;

class SceneCatalog {
public:
    // Build indexes are given in order of registration, from 0.
    int Register(std::string name, SceneBuilder builder);
    std::optional<int> IndexOf(std::string_view name) const;
    const std::string& NameOf(int buildIndex) const;  // throws on a bad index
    const SceneBuilder& BuilderOf(int buildIndex) const;
    int Count() const { return static_cast<int>(mEntries.size()); }

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    std::vector<Entry> mEntries;
};

}  // namespace engine
