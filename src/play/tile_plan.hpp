#pragma once

#include <optional>
#include <span>
#include <vector>

namespace engine {
class Random;
}

namespace bunstack {

// Which board tile each layer of the order is to be tapped on. A layer never
// shares its tile with any of the mBurgerTileTaleScale layers before it, so
// any seven consecutive layers lie on seven different tiles.
class TilePlan {
public:
    static constexpr int TALE_SCALE = 6;

    // Room for the longest order without reallocating.
    explicit TilePlan(int capacity);

    // Plans `length` layers on a board of `tileCount` tiles, drawing a tile per
    // layer and redrawing while it repeats one of the previous TALE_SCALE.
    // Throws std::invalid_argument with fewer than TALE_SCALE + 1 tiles, where
    // the redraw could never finish.
    void MakeMatchTiles(engine::Random& random, int length, int tileCount);

    int Length() const { return static_cast<int>(mBurgerTileIndex.size()); }
    int TileOf(int layer) const { return mBurgerTileIndex.at(static_cast<std::size_t>(layer)); }
    std::span<const int> Tiles() const { return mBurgerTileIndex; }
    int TaleScale() const { return mBurgerTileTaleScale; }

    // First layer from `from` on that is planned on `tile`.
    std::optional<int> FirstLayerOn(int tile, int from) const;

    // Tiles a and b trade places for every layer from `from` on.
    void Exchange(int from, int a, int b);

private:
    std::vector<int> mBurgerTileIndex;
    int mBurgerTileTaleScale = TALE_SCALE;
};

}  // namespace bunstack
