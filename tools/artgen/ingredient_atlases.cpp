#include "ingredient_atlases.hpp"

#include "bun_art.hpp"
#include "cheese_art.hpp"
#include "core/food_names.hpp"
#include "core/ingredient_catalogue.hpp"
#include "meat_art.hpp"
#include "sauce_art.hpp"
#include "vegetable_art.hpp"

#include <array>

namespace bunstack::artgen {

namespace {

struct Painters {
    StackPicture (*stack)(int);
    Image (*tile)(int);  // null: the category shares another one's tile
};

// Indexed by FOOD_TYPE. The bun halves share the Top's tile, "Bread".
constexpr std::array<Painters, FOOD_TYPE_COUNT> kPainters{{
    {PaintTopBun, PaintBreadTile},
    {PaintBottomBun, nullptr},
    {PaintMeatStack, PaintMeatTile},
    {PaintCheeseStack, PaintCheeseTile},
    {PaintVegetableStack, PaintVegetableTile},
    {PaintSauceStack, PaintSauceTile},
}};

const Painters& PaintersOf(FOOD_TYPE type) {
    return kPainters[static_cast<std::size_t>(ToInt(type))];
}

}  // namespace

// The game counts pictures per category until the first missing index, so the
// catalogue's counts become the ingredient counts of the whole game.
Atlas BuildStackAtlas() {
    Atlas atlas("stack");
    for (const FOOD_TYPE type : ALL_FOOD_TYPES) {
        for (int i = 0; i < IngredientCount(type); ++i) {
            StackPicture picture = PaintersOf(type).stack(i);
            Sprite sprite{FoodPictureName(type, i, FOODVIEW_TYPE::Stack), std::move(picture.image), {}, {}};
            sprite.pivot = BottomPivot(sprite.image, picture.rowsBelow);
            atlas.Add(std::move(sprite));
        }
    }
    return atlas;
}

Atlas BuildTileAtlas() {
    Atlas atlas("tile");
    for (const FOOD_TYPE type : ALL_FOOD_TYPES) {
        const Painters& painters = PaintersOf(type);
        if (!painters.tile) continue;
        for (int i = 0; i < IngredientCount(type); ++i) {
            atlas.Add(
                Sprite{FoodPictureName(type, i, FOODVIEW_TYPE::Tile), painters.tile(i), {0.5f, 0.5f}, {}});
        }
    }
    return atlas;
}

}  // namespace bunstack::artgen
