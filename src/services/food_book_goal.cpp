/*
 * Decides whether the food book is complete by checking, per category, that the first counted
 * ingredients are all unlocked.
 */
#include "services/food_book_goal.hpp"

#include <algorithm>

namespace bunstack {

bool FoodBookGoal::IsComplete(const std::vector<FoodInfo>& foodbook, const Counts& counts) {
    if (foodbook.size() < static_cast<std::size_t>(FOOD_TYPE_COUNT)) return false;
    int required = 0;
    for (int type = 0; type < FOOD_TYPE_COUNT; ++type) {
        // A negative count becomes 0 and a large one stops at FOOD_INDEX_MAX, which bounds the
        // range of flags read below.
        const int count = std::clamp(counts[static_cast<std::size_t>(type)], 0, FOOD_INDEX_MAX);
        const auto& unlocked = foodbook[static_cast<std::size_t>(type)].isUnlocked;
        if (!std::all_of(unlocked.begin(), unlocked.begin() + count, [](bool flag) { return flag; }))
            return false;
        required += count;
    }
    // With all counts at 0 every category passes the loop, so the sum is what turns that case into
    // false.
    return required > 0;
}

}  // namespace bunstack
