#pragma once

#include "core/food_type.hpp"

#include <array>
#include <cstddef>

namespace bunstack {

// How many ingredients of each category the game has, in FOOD_TYPE order. The
// art tool paints exactly these pictures, the tests hold the atlases and the
// text table to them, and the game itself counts what its stack atlas holds
// at start (GM.foodIndexLength), so the two agree as long as the art does.
// Both bun halves share one index range: a Top and a Bottom of one index are
// one bun.
inline constexpr std::array<int, FOOD_TYPE_COUNT> INGREDIENT_COUNTS{12, 12, 16, 12, 16, 12};

// A category's indexes fall into this many bands of equal size, from everyday
// to fancy; an order draws each layer's band first.
inline constexpr int INGREDIENT_GRADES = 4;

// One page of the food book shows a whole category.
inline constexpr int MAX_INGREDIENTS_PER_CATEGORY = 16;

constexpr int IngredientCount(FOOD_TYPE type) {
    return INGREDIENT_COUNTS[static_cast<std::size_t>(ToInt(type))];
}

// The band of an ingredient, 0 (everyday) to INGREDIENT_GRADES - 1 (fancy).
constexpr int IngredientGrade(FOOD_TYPE type, int index) {
    return index / (IngredientCount(type) / INGREDIENT_GRADES);
}

// Tile pictures: one per ingredient, the two bun halves sharing theirs.
constexpr int TilePictureCount() {
    int count = 0;
    for (const FOOD_TYPE type : ALL_FOOD_TYPES) {
        if (type != FOOD_TYPE::Bottom) count += IngredientCount(type);
    }
    return count;
}

static_assert(
    [] {
        for (const int count : INGREDIENT_COUNTS) {
            if (count <= 0 || count % INGREDIENT_GRADES != 0) return false;
        }
        return true;
    }(),
    "every category fills its grade bands evenly: a count is a positive multiple of INGREDIENT_GRADES");
static_assert(
    [] {
        for (const int count : INGREDIENT_COUNTS) {
            if (count > MAX_INGREDIENTS_PER_CATEGORY) return false;
        }
        return true;
    }(),
    "a category fits one page of the food book");
static_assert(IngredientCount(FOOD_TYPE::Top) == IngredientCount(FOOD_TYPE::Bottom),
              "each bun has a top and a bottom half");

}  // namespace bunstack
