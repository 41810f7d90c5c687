#pragma once

#include <cstdint>

namespace bunstack {

// Which loop a character plays; indexes the three tables of each character.
enum class CHARACTER_ANIMATION_STATUS : std::int32_t { idle = 0, win = 1, lose = 2 };

}  // namespace bunstack
