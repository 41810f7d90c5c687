#pragma once

#include <cstdint>

namespace platform {

// Masks for the masked value types. A process-wide seed (drawn once from the
// OS) is mixed with the caller's own salt, so each instance evolves its mask
// from its previous one without any shared counter.
std::uint64_t NextMask(std::uint64_t salt);

}  // namespace platform
