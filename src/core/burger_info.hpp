#pragma once

#include "core/food_type.hpp"

#include <cstdint>
#include <vector>

namespace bunstack {

// One layer of a burger. A burger is a vector of these, element 0 the lowest.
struct BurgerInfo {
    FOOD_TYPE type = FOOD_TYPE::Top;
    std::int32_t index = 0;

    constexpr BurgerInfo() = default;
    constexpr BurgerInfo(FOOD_TYPE type_, std::int32_t index_) : type(type_), index(index_) {}

    // Height in stack pixels: the thin layers are cheese and sauce.
    constexpr int yPixelSize() const {
        return (type == FOOD_TYPE::Cheese || type == FOOD_TYPE::Sauce) ? 2 : 3;
    }

    friend constexpr bool operator==(const BurgerInfo&, const BurgerInfo&) = default;
};

using Burger = std::vector<BurgerInfo>;

}  // namespace bunstack
