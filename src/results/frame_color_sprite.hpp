#pragma once

#include "engine/ui/sprite.hpp"
#include "results/frame_color.hpp"

namespace bunstack {

// Blinks a sprite.
class FrameColor_Sprite final : public FrameColor<engine::Sprite> {};

}  // namespace bunstack
