#pragma once

#include "engine/component.hpp"
#include "engine/node.hpp"
#include "engine/ref.hpp"
#include "engine/world.hpp"

#include <cstdint>

namespace engine {

// A handle to the component of type T that something outside the scenes
// keeps looking at every frame (a built-in player reading the screen). It
// searches the world once and keeps the handle; it searches again only when
// the handle has gone and something may have arrived since (World::Arrivals),
// so an absent component costs nothing frame after frame. Meant for a
// component the world holds at most one of at a time.
template <typename T>
class WorldWatch {
public:
    explicit WorldWatch(const World& world) : mWorld(world) {}

    // What FindFirst<T>() would give: the component while it is not being
    // destroyed and its node is active in the hierarchy; else nullptr.
    T* Get() {
        T* found = mFound.Get();
        if (Gone(found) && mSearchedAt != mWorld.Arrivals()) {
            mSearchedAt = mWorld.Arrivals();
            found = mWorld.template FindFirst<T>(true);
            mFound = found;
        }
        if (Gone(found) || !found->GetNode().ActiveInHierarchy()) return nullptr;
        return found;
    }

private:
    static bool Gone(const T* found) { return !found || found->IsDestroyRequested(); }

    const World& mWorld;
    Ref<T> mFound;
    std::uint64_t mSearchedAt = ~std::uint64_t{0};
};

}  // namespace engine
