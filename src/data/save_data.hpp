#pragma once

#include "core/burger_info.hpp"
#include "core/food_type.hpp"
#include "core/ingredient_catalogue.hpp"

#include <array>
#include <string>
#include <vector>

namespace bunstack {

inline constexpr int CHARACTER_MAX = 16;    // character ids 0..15; 0 is the starter
inline constexpr int MYBURGER_MAX = 30;     // most saved custom burgers kept
inline constexpr int FOOD_INDEX_MAX = 128;  // food book slots per food type
static_assert(MAX_INGREDIENTS_PER_CATEGORY <= FOOD_INDEX_MAX,
              "the food book has a slot for every ingredient");

// One food type of the food book. Fixed-size arrays: a document can never make
// a slot index leave them.
struct FoodInfo {
    std::array<bool, FOOD_INDEX_MAX> isUnlocked{};
    std::array<bool, FOOD_INDEX_MAX> isClicked{};

    friend bool operator==(const FoodInfo&, const FoodInfo&) = default;
};

// A burger kept for replay: the best burger, or a saved custom burger.
struct ReplayBurger {
    int character = 0;
    int stage = 0;  // best burger: the game's score; custom burger: its layer count
    std::vector<BurgerInfo> burgerInfo;
    std::string title;
    bool isReplayed = false;

    friend bool operator==(const ReplayBurger&, const ReplayBurger&) = default;
};

// The save document's root record.
struct SaveData {
    std::vector<FoodInfo> mFoodbook;            // one per FOOD_TYPE once loaded
    std::vector<ReplayBurger> mReplayMyBurger;  // oldest first
    ReplayBurger mReplayBestBurger = PlaceholderBestBurger();

    // Shows no new-best-burger badge before a first best burger exists.
    static ReplayBurger PlaceholderBestBurger() {
        ReplayBurger burger;
        burger.isReplayed = true;
        return burger;
    }

    // One locked FoodInfo per food type.
    static std::vector<FoodInfo> NewFoodbook() { return std::vector<FoodInfo>(FOOD_TYPE_COUNT); }

    friend bool operator==(const SaveData&, const SaveData&) = default;
};

}  // namespace bunstack
