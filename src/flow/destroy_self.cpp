/*
 * The boot check runs first; the node goes at the frame's end.
 */
#include "flow/destroy_self.hpp"

#include "engine/world.hpp"
#include "flow/boot_guard.hpp"

namespace bunstack {

void DestroySelf::Awake() {
    BootGuard::Check(*this);
    GetWorld().Destroy(GetNode());
}

}  // namespace bunstack
