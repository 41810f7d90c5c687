#pragma once

#include <vector>

namespace bunstack {

// Frame orders of one character's animations; CharacterAnimationHelper gives
// each list its meaning.
struct Character_Order {
    std::vector<std::vector<int>> status;
};

}  // namespace bunstack
