#pragma once

#include "core/ingredient_catalogue.hpp"

namespace engine {
class Node;
}

namespace bunstack {

// The food book under parent (a node below a UI root), hidden until the menu
// opens it: the category tabs, the grid of tiles and, above them, the
// information panel of one ingredient.
class UI_FoodBookLayout {
public:
    static constexpr int FOOD_BOOK_DEPTH = 520;
    static constexpr int TILE_INFO_DEPTH = 540;
    // At least the largest ingredient count of a category.
    static constexpr int TILE_COUNT = MAX_INGREDIENTS_PER_CATEGORY;

    // Returns the panel's node (its UI_FoodBook on it).
    static engine::Node& Build(engine::Node& parent);
};

}  // namespace bunstack
