#pragma once

#include "core/food_type.hpp"
#include "data/save_data.hpp"

#include <array>
#include <vector>

namespace bunstack {

// The food-book achievement: every ingredient of every category the art has
// is unlocked. Counts are the number of ingredients per category (GM's
// foodIndexLength); with no ingredient counted yet there is nothing to
// complete, so it reads false.
class FoodBookGoal {
public:
    using Counts = std::array<int, FOOD_TYPE_COUNT>;

    static bool IsComplete(const std::vector<FoodInfo>& foodbook, const Counts& counts);
};

}  // namespace bunstack
