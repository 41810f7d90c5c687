#pragma once

#include <chrono>
#include <filesystem>

namespace engine {

// Renames a damaged store file and its "-wal" / "-shm" companions to
// "<name>.damaged-<UTC time>" (plus the same companions), picking a new name
// rather than overwriting an earlier one. Returns the new main file path.
// Throws std::runtime_error naming the file when a rename fails.
std::filesystem::path MoveDamagedFileAside(const std::filesystem::path& file,
                                           std::chrono::system_clock::time_point now);

}  // namespace engine
