/*
 * Creates components of a given type and looks them up by type, on one node or across its subtree.
 */
#pragma once

// Template bodies of engine/node.hpp.

#include "engine/component.hpp"
#include "engine/component_search.hpp"

namespace engine {

template <typename T, typename... Args>
T& Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    // The constructor runs before AttachComponent sets mNode, so it cannot rely on the node. Awake
    // and OnEnable may run before AddComponent returns.
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component));
    return added;
}

template <typename T>
T* Node::GetComponent() const {
    for (const auto& component : mComponents) {
        // Matches derived types too; the earliest attached match wins.
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <typename T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    return FirstComponentIn<T>(*this, includeInactive);
}

template <typename T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    AppendComponentsIn<T>(*this, includeInactive, out);
}

}  // namespace engine
