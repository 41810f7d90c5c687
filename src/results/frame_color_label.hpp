#pragma once

#include "engine/ui/label.hpp"
#include "results/frame_color.hpp"

namespace bunstack {

// Blinks a text label; the game over screen puts it on a new best score.
class FrameColor_Label final : public FrameColor<engine::Label> {};

}  // namespace bunstack
