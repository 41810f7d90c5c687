/*
 * Defines World's two typed searches by handing the world itself and the inactive flag to the
 * helpers from component_search.hpp.
 */
#pragma once

// Template bodies of engine/world.hpp.

#include "engine/component_search.hpp"

namespace engine {

template <typename T>
T* World::FindFirst(bool includeInactive) const {
    return FirstComponentIn<T>(*this, includeInactive);
}

template <typename T>
std::vector<T*> World::FindAll(bool includeInactive) const {
    std::vector<T*> all;
    AppendComponentsIn<T>(*this, includeInactive, all);
    return all;
}

}  // namespace engine
