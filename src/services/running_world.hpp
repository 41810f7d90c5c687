#pragma once

#include <string_view>

namespace engine {
struct Services;
}

namespace bunstack {

// The engine services of the world the game's singletons live in, for the
// static helpers that keep no state of their own. Throws std::logic_error
// naming the caller when no game world is running.
engine::Services& RunningServices(std::string_view caller);

}  // namespace bunstack
