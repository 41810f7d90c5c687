#pragma once

#include "core/burger_info.hpp"
#include "core/food_type.hpp"

#include <string>
#include <string_view>

namespace bunstack {

// The atlas that holds every ingredient's Tile picture.
inline constexpr std::string_view TILE_ATLAS = "tile";

// Category word in tile pictures and description keys: both bun halves share
// one tile picture, "Bread".
std::string_view TileCategoryName(FOOD_TYPE type);

// "Hamburger_{category}_{index}_{view}": Tile pictures use TileCategoryName,
// Stack pictures the FOOD_TYPE name.
std::string FoodPictureName(FOOD_TYPE type, int index, FOODVIEW_TYPE view);
std::string FoodPictureName(const BurgerInfo& layer, FOODVIEW_TYPE view);

// "Hamburger_{category}_{index}", the localisation key of the description.
std::string FoodDescriptionKey(FOOD_TYPE type, int index);
std::string FoodDescriptionKey(const BurgerInfo& layer);

}  // namespace bunstack
