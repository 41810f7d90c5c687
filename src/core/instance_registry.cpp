/*
 * Holds the world that singleton lookups search and the functions that clear each singleton's
 * registration.
 */
#include "core/instance_registry.hpp"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>
#include <string>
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
    // Built on first use, so a caller never meets it before its construction.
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
    // Singletons add their reset at every registration, so repeats are dropped here.
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void InstanceRegistry::ResetAll() {
    // The list itself stays, so a later ResetAll runs the same resets again.
    for (ResetFunction reset : TheRegistry().resets) reset();
    TheRegistry().world = nullptr;
}

void InstanceRegistry::ThrowMissing(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter; if it fails,
    // the message uses the raw type name.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    throw std::logic_error("no " + std::string(status == 0 && name ? name.get() : type.name()) +
                           " in the running game");
}

}  // namespace bunstack
