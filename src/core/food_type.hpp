#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace bunstack {

// Ingredient category. Every per-category array of the game has FOOD_TYPE_COUNT
// entries in this order.
enum class FOOD_TYPE : std::int32_t { Top = 0, Bottom = 1, Meat = 2, Cheese = 3, Vegetable = 4, Sauce = 5 };

inline constexpr int FOOD_TYPE_COUNT = 6;

inline constexpr std::array<FOOD_TYPE, FOOD_TYPE_COUNT> ALL_FOOD_TYPES{
    FOOD_TYPE::Top,    FOOD_TYPE::Bottom,    FOOD_TYPE::Meat,
    FOOD_TYPE::Cheese, FOOD_TYPE::Vegetable, FOOD_TYPE::Sauce};

// Which picture of an ingredient: the side view in a stack, or the square tile.
enum class FOODVIEW_TYPE : std::int32_t { Stack = 0, Tile = 1 };

// Product line; its name starts every ingredient picture name.
enum class SHOP_TYPE : std::int32_t { Hamburger = 0 };

constexpr int ToInt(FOOD_TYPE type) {
    return static_cast<int>(type);
}

// True for 0..5; values read from outside are checked with this before use.
constexpr bool IsFoodType(int value) {
    return value >= 0 && value < FOOD_TYPE_COUNT;
}

constexpr bool IsBun(FOOD_TYPE type) {
    return type == FOOD_TYPE::Top || type == FOOD_TYPE::Bottom;
}

constexpr std::string_view ToString(FOOD_TYPE type) {
    switch (type) {
        case FOOD_TYPE::Top:
            return "Top";
        case FOOD_TYPE::Bottom:
            return "Bottom";
        case FOOD_TYPE::Meat:
            return "Meat";
        case FOOD_TYPE::Cheese:
            return "Cheese";
        case FOOD_TYPE::Vegetable:
            return "Vegetable";
        case FOOD_TYPE::Sauce:
            return "Sauce";
    }
    return "Unknown";
}

constexpr std::string_view ToString(FOODVIEW_TYPE view) {
    switch (view) {
        case FOODVIEW_TYPE::Stack:
            return "Stack";
        case FOODVIEW_TYPE::Tile:
            return "Tile";
    }
    return "Unknown";
}

constexpr std::string_view ToString(SHOP_TYPE shop) {
    switch (shop) {
        case SHOP_TYPE::Hamburger:
            return "Hamburger";
    }
    return "Unknown";
}

}  // namespace bunstack
