#include "ingredient_atlases.hpp"

#include "bun_art.hpp"
#include "cheese_art.hpp"
#include "meat_art.hpp"
#include "sauce_art.hpp"
#include "vegetable_art.hpp"

#include <array>
#include <string>
#include <string_view>

namespace bunstack::artgen {

namespace {

struct StackCategory {
    std::string_view name;
    int count;
    StackPicture (*paint)(int);
};

struct TileCategory {
    std::string_view name;
    int count;
    Image (*paint)(int);
};

// The game counts pictures per category until the first missing index, so
// these counts are the ingredient counts of the whole game.
constexpr std::array kStackCategories = {
    StackCategory{"Top", kBunCount, PaintTopBun},
    StackCategory{"Bottom", kBunCount, PaintBottomBun},
    StackCategory{"Meat", kMeatCount, PaintMeatStack},
    StackCategory{"Cheese", kCheeseCount, PaintCheeseStack},
    StackCategory{"Vegetable", kVegetableCount, PaintVegetableStack},
    StackCategory{"Sauce", kSauceCount, PaintSauceStack},
};

constexpr std::array kTileCategories = {
    TileCategory{"Bread", kBunCount, PaintBreadTile},
    TileCategory{"Meat", kMeatCount, PaintMeatTile},
    TileCategory{"Cheese", kCheeseCount, PaintCheeseTile},
    TileCategory{"Vegetable", kVegetableCount, PaintVegetableTile},
    TileCategory{"Sauce", kSauceCount, PaintSauceTile},
};

std::string PictureName(std::string_view category, int index, std::string_view view) {
    return "Hamburger_" + std::string(category) + "_" + std::to_string(index) + "_" + std::string(view);
}

}  // namespace

Atlas BuildStackAtlas() {
    Atlas atlas("stack");
    for (const StackCategory& category : kStackCategories) {
        for (int i = 0; i < category.count; ++i) {
            StackPicture picture = category.paint(i);
            Sprite sprite{PictureName(category.name, i, "Stack"), std::move(picture.image), {}, {}};
            sprite.pivot = BottomPivot(sprite.image, picture.rowsBelow);
            atlas.Add(std::move(sprite));
        }
    }
    return atlas;
}

Atlas BuildTileAtlas() {
    Atlas atlas("tile");
    for (const TileCategory& category : kTileCategories) {
        for (int i = 0; i < category.count; ++i) {
            atlas.Add(Sprite{PictureName(category.name, i, "Tile"), category.paint(i), {0.5f, 0.5f}, {}});
        }
    }
    return atlas;
}

}  // namespace bunstack::artgen
