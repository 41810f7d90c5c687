#pragma once

#include "core/enum_table.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace bunstack {

// Ingredient category. Every per-category array of the game has FOOD_TYPE_COUNT
// entries in this order.
#define BUNSTACK_FOOD_TYPES(X) \
    X(Top, 0)                  \
    X(Bottom, 1)               \
    X(Meat, 2)                 \
    X(Cheese, 3)               \
    X(Vegetable, 4)            \
    X(Sauce, 5)

// Which picture of an ingredient: the side view in a stack, or the square tile.
#define BUNSTACK_FOODVIEW_TYPES(X) \
    X(Stack, 0)                    \
    X(Tile, 1)

// Product line; its name starts every ingredient picture name.
#define BUNSTACK_SHOP_TYPES(X) X(Hamburger, 0)

enum class FOOD_TYPE : std::int32_t { BUNSTACK_FOOD_TYPES(BUNSTACK_ENUM_VALUE) };
enum class FOODVIEW_TYPE : std::int32_t { BUNSTACK_FOODVIEW_TYPES(BUNSTACK_ENUM_VALUE) };
enum class SHOP_TYPE : std::int32_t { BUNSTACK_SHOP_TYPES(BUNSTACK_ENUM_VALUE) };

BUNSTACK_ENUM_TABLE(FOOD_TYPE, BUNSTACK_FOOD_TYPES)
BUNSTACK_ENUM_TABLE(FOODVIEW_TYPE, BUNSTACK_FOODVIEW_TYPES)
BUNSTACK_ENUM_TABLE(SHOP_TYPE, BUNSTACK_SHOP_TYPES)

inline constexpr int FOOD_TYPE_COUNT = EnumCount<FOOD_TYPE>;
static_assert(EnumIndexesFromZero<FOOD_TYPE>(), "food types index every per-category array");

inline constexpr std::array<FOOD_TYPE, FOOD_TYPE_COUNT> ALL_FOOD_TYPES = EnumValues<FOOD_TYPE>();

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

// The names as written above ("Top", "Stack", "Hamburger"); "Unknown" for a
// value outside the list.
constexpr std::string_view ToString(FOOD_TYPE type) {
    return EnumName(type);
}

constexpr std::string_view ToString(FOODVIEW_TYPE view) {
    return EnumName(view);
}

constexpr std::string_view ToString(SHOP_TYPE shop) {
    return EnumName(shop);
}

}  // namespace bunstack
