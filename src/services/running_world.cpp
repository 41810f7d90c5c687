/*
 * Finds the engine services through the world bound in InstanceRegistry, looking it up anew at
 * each call so that callers follow a rebinding.
 */
#include "services/running_world.hpp"

#include "core/instance_registry.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"

#include <stdexcept>
#include <string>

namespace bunstack {

engine::Services& RunningServices(std::string_view caller) {
    engine::World* world = InstanceRegistry::BoundWorld();
    if (!world) throw std::logic_error(std::string(caller) + ": no game world is running");
    return world->GetServices();
}

}  // namespace bunstack
