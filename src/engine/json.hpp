#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>

namespace engine {

// Reads and parses a JSON file. Throws std::runtime_error naming the path and
// what went wrong (missing, unreadable, or the parse error with its position).
nlohmann::json ReadJsonFile(const std::filesystem::path& file);

// Parses text; sourceName names it in the error (a file name, "save data").
nlohmann::json ParseJson(std::string_view text, std::string_view sourceName);

// Writes the document so that a crash leaves either the old file or the new
// one, never a torn mix: a temporary file beside the target, fsync, rename,
// then fsync of the folder. Throws std::runtime_error naming the path.
void WriteJsonFileAtomically(const std::filesystem::path& file, const nlohmann::json& document,
                             int indent = 2);

}  // namespace engine
