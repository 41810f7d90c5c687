/*
 * Hands itself to BootGuard on waking, then has its node destroyed.
 */
#include "core/destroy_self.hpp"

#include "core/boot_guard.hpp"
#include "engine/world.hpp"

namespace bunstack {

void DestroySelf::Awake() {
    BootGuard::Check(*this);
    GetWorld().Destroy(GetNode());
}

}  // namespace bunstack
