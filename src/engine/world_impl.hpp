#pragma once

// Template bodies of engine/world.hpp.

#include "engine/component.hpp"

namespace engine {

template <typename T>
T* World::FindFirst(bool includeInactive) const {
    T* found = nullptr;
    VisitComponents(includeInactive, [&found](Component& component) {
        found = dynamic_cast<T*>(&component);
        return found == nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> World::FindAll(bool includeInactive) const {
    std::vector<T*> all;
    VisitComponents(includeInactive, [&all](Component& component) {
        if (auto* match = dynamic_cast<T*>(&component)) all.push_back(match);
        return true;
    });
    return all;
}

}  // namespace engine
