/*
 * Pins down the strings built from a burger layer, namely its tile picture, its stack picture and
 * its description key, and two basic properties of the layer value itself: height and equality.
 * The strings are compared in full, because pictures and texts are looked up by exact name. The
 * tests share no state and need no running game.
 */
#include "core/food_names.hpp"

#include "core/burger_info.hpp"

#include <gtest/gtest.h>

namespace bunstack {
namespace {

struct NameCase {
    BurgerInfo layer;
    const char* tile;
    const char* stack;
    const char* description;
};

TEST(FoodNames, PictureNamesAndDescriptionKeys) {
    // Both bun halves use "Bread" for the tile and the description, but keep Top and Bottom in the
    // stack picture.
    const NameCase cases[] = {
        {{FOOD_TYPE::Bottom, 2}, "Hamburger_Bread_2_Tile", "Hamburger_Bottom_2_Stack", "Hamburger_Bread_2"},
        {{FOOD_TYPE::Top, 2}, "Hamburger_Bread_2_Tile", "Hamburger_Top_2_Stack", "Hamburger_Bread_2"},
        {{FOOD_TYPE::Meat, 5}, "Hamburger_Meat_5_Tile", "Hamburger_Meat_5_Stack", "Hamburger_Meat_5"},
        {{FOOD_TYPE::Sauce, 0}, "Hamburger_Sauce_0_Tile", "Hamburger_Sauce_0_Stack", "Hamburger_Sauce_0"},
        {{FOOD_TYPE::Cheese, 3}, "Hamburger_Cheese_3_Tile", "Hamburger_Cheese_3_Stack", "Hamburger_Cheese_3"},
        // No leading zeros, no separators inside the number.
        {{FOOD_TYPE::Vegetable, 10},
         "Hamburger_Vegetable_10_Tile",
         "Hamburger_Vegetable_10_Stack",
         "Hamburger_Vegetable_10"},
    };
    for (const NameCase& c : cases) {
        // The stack name labels the case because it differs in every row, while the two bun rows
        // share their tile name.
        SCOPED_TRACE(c.stack);
        EXPECT_EQ(FoodPictureName(c.layer, FOODVIEW_TYPE::Tile), c.tile);
        EXPECT_EQ(FoodPictureName(c.layer, FOODVIEW_TYPE::Stack), c.stack);
        EXPECT_EQ(FoodDescriptionKey(c.layer), c.description);
    }
}

TEST(BurgerInfo, ThinLayersAreCheeseAndSauce) {
    const std::pair<FOOD_TYPE, int> cases[] = {
        {FOOD_TYPE::Top, 3},    {FOOD_TYPE::Bottom, 3},    {FOOD_TYPE::Meat, 3},
        {FOOD_TYPE::Cheese, 2}, {FOOD_TYPE::Vegetable, 3}, {FOOD_TYPE::Sauce, 2},
    };
    for (const auto& [type, height] : cases) {
        // The index is 7 throughout, so the table varies the type alone.
        EXPECT_EQ(BurgerInfo(type, 7).yPixelSize(), height) << ToString(type);
    }
}

TEST(BurgerInfo, EqualWhenBothFieldsAre) {
    EXPECT_EQ(BurgerInfo(FOOD_TYPE::Meat, 4), BurgerInfo(FOOD_TYPE::Meat, 4));
    EXPECT_NE(BurgerInfo(FOOD_TYPE::Meat, 4), BurgerInfo(FOOD_TYPE::Meat, 5));
    // Bun halves of one index share a tile picture, yet must not compare equal as layers.
    EXPECT_NE(BurgerInfo(FOOD_TYPE::Top, 1), BurgerInfo(FOOD_TYPE::Bottom, 1));
}

}  // namespace
}  // namespace bunstack
