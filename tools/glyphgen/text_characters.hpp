#pragma once

#include <filesystem>
#include <set>
#include <vector>

namespace bunstack::glyphgen {

// Every character of the given UTF-8 files, with printable ASCII (numbers,
// the fixed labels, what a player most likely types) and the replacement
// character always among them. Throws std::runtime_error naming a file that
// cannot be read.
std::set<char32_t> TextCharacters(const std::vector<std::filesystem::path>& files);

}  // namespace bunstack::glyphgen
