#pragma once

#include "engine/component.hpp"

namespace engine {

// Marks the top of a UI tree. Broadcasts (BroadcastToUiRoots) reach the
// widgets below every active UiRoot.
class UiRoot final : public Component {};

}  // namespace engine
