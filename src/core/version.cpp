/*
 * Returns BUNSTACK_VERSION, a macro that the build has to define as a string.
 */
#include "core/version.hpp"

namespace bunstack {

const char* GameVersion() {
    return BUNSTACK_VERSION;
}

}  // namespace bunstack
