#pragma once

#include <filesystem>

namespace engine {

// The length of a sound file in seconds from its RIFF/WAVE header (its fmt
// and data chunks); 0 for a file that is something else. Throws
// std::runtime_error naming the file when it cannot be opened.
float WavFileSeconds(const std::filesystem::path& file);

}  // namespace engine
