#pragma once

#include <typeinfo>

namespace engine {
class World;
}

namespace bunstack {

// Book-keeping behind Singleton<T>: the world that instance() searches when
// nothing live is registered, and the resets that forget every registration
// (the test harness calls ResetAll between tests; the app when it tears down).
class InstanceRegistry {
public:
    using ResetFunction = void (*)();

    // The world searched by instance(). The first registering component binds
    // its own world when none is bound.
    static void BindWorld(engine::World* world);
    static engine::World* BoundWorld();

    // Each Singleton<T> lists its reset once, on first use.
    static void AddReset(ResetFunction reset);

    // Forgets every registration and the bound world.
    static void ResetAll();

    // Throws std::logic_error saying that no live object of the type exists.
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
};

}  // namespace bunstack
