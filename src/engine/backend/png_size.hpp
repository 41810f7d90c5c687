#pragma once

#include "engine/backend/draw_commands.hpp"

#include <filesystem>

namespace engine {

// Width and height of a PNG from its header. Throws std::runtime_error naming
// the path when the file is missing or is not a PNG.
PixelSize ReadPngSize(const std::filesystem::path& png);

}  // namespace engine
