#pragma once

#include "atlas.hpp"

#include <vector>

namespace bunstack::artgen {

// "character_0" ... "character_15": every picture each character's frame tables use.
std::vector<Atlas> BuildCharacterAtlases();

}  // namespace bunstack::artgen
