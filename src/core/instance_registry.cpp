#include "core/instance_registry.hpp"

#include <algorithm>
#include <vector>

namespace bunstack {

namespace {

// The single-instance registrations are the game's one piece of process-wide
// state; keeping them in one place lets ResetAll clear them together.
struct Registry {
    engine::World* world = nullptr;
    std::vector<InstanceRegistry::ResetFunction> resets;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void InstanceRegistry::BindWorld(engine::World* world) {
    TheRegistry().world = world;
}

engine::World* InstanceRegistry::BoundWorld() {
    return TheRegistry().world;
}

void InstanceRegistry::AddReset(ResetFunction reset) {
    auto& resets = TheRegistry().resets;
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void InstanceRegistry::ResetAll() {
    for (ResetFunction reset : TheRegistry().resets) reset();
    TheRegistry().world = nullptr;
}

}  // namespace bunstack
