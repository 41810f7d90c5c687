/*
 * Builds the names that look up ingredient pictures and descriptions. Both bun halves become
 * "Bread" in tile names and description keys, but keep their own names in stack pictures.
 */
#include "core/food_names.hpp"

#include <fmt/format.h>

namespace bunstack {

namespace {

std::string_view CategoryName(FOOD_TYPE type, FOODVIEW_TYPE view) {
    return view == FOODVIEW_TYPE::Tile ? TileCategoryName(type) : ToString(type);
}

}  // namespace

std::string_view TileCategoryName(FOOD_TYPE type) {
    return IsBun(type) ? std::string_view("Bread") : ToString(type);
}

std::string FoodPictureName(FOOD_TYPE type, int index, FOODVIEW_TYPE view) {
    // Top, index 3, gives "Hamburger_Bread_3_Tile" as a tile but "Hamburger_Top_3_Stack" in a
    // stack.
    return fmt::format("{0}_{1}_{2}_{3}", ToString(SHOP_TYPE::Hamburger), CategoryName(type, view), index,
                       ToString(view));
}

std::string FoodPictureName(const BurgerInfo& layer, FOODVIEW_TYPE view) {
    return FoodPictureName(layer.type, layer.index, view);
}

std::string FoodDescriptionKey(FOOD_TYPE type, int index) {
    // Top and Bottom of index 3 both give "Hamburger_Bread_3".
    return fmt::format("{0}_{1}_{2}", ToString(SHOP_TYPE::Hamburger), TileCategoryName(type), index);
}

std::string FoodDescriptionKey(const BurgerInfo& layer) {
    return FoodDescriptionKey(layer.type, layer.index);
}

}  // namespace bunstack
