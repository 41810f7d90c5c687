#pragma once

#include <string_view>

namespace engine {

class World;

// Calls OnBroadcast(message) on every enabled BroadcastReceiver component of
// every active node under every active UiRoot of every loaded scene.
void BroadcastToUiRoots(World& world, std::string_view message);

}  // namespace engine
