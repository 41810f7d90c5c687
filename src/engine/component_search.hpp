#pragma once

// Searches by type over what an owner's VisitComponents reaches: a node and
// the nodes below it, or every loaded scene of the world.

#include "engine/component.hpp"

#include <vector>

namespace engine {

// The first component of type T in the owner's visiting order, or null.
template <typename T, typename Owner>
T* FirstComponentIn(const Owner& owner, bool includeInactive) {
    T* found = nullptr;
    owner.VisitComponents(includeInactive, [&found](Component& component) {
        found = dynamic_cast<T*>(&component);
        return found == nullptr;
    });
    return found;
}

// Appends every component of type T to out, in the owner's visiting order.
template <typename T, typename Owner>
void AppendComponentsIn(const Owner& owner, bool includeInactive, std::vector<T*>& out) {
    owner.VisitComponents(includeInactive, [&out](Component& component) {
        if (auto* match = dynamic_cast<T*>(&component)) out.push_back(match);
        return true;
    });
}

}  // namespace engine
