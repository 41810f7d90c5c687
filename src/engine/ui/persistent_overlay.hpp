#pragma once

#include "engine/node.hpp"
#include "engine/ref.hpp"
#include "engine/scene.hpp"
#include "engine/ui/panel.hpp"
#include "engine/world.hpp"

#include <string>
#include <string_view>
#include <utility>

namespace engine {

// The overlay T that every screen shares: the component on the persistent
// scene's node `name`, made there the first time with a panel at `depth`
// (and T built from args).
template <typename T, typename... Args>
Ref<T> EnsurePersistentOverlay(World& world, std::string_view name, int depth, Args&&... args) {
    Node& root = world.PersistentScene().Root();
    if (Node* existing = root.Find(name)) {
        if (auto* overlay = existing->GetComponent<T>()) return overlay;
    }
    Node& node = root.AddChild(std::string(name));
    node.AddComponent<Panel>().depth = depth;
    return &node.AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace engine
