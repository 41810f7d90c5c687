/*
 * Draws a random board tile for each layer of an order, then answers searches and swaps on that
 * plan. MakeMatchTiles replaces the earlier plan as a whole. FirstLayerOn and Exchange walk it
 * from a given layer to the end and take a negative start as 0.
 */
#include "play/tile_plan.hpp"

#include "engine/random.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace bunstack {

TilePlan::TilePlan(int capacity) {
    mBurgerTileIndex.reserve(static_cast<std::size_t>(std::max(0, capacity)));
}

void TilePlan::MakeMatchTiles(engine::Random& random, int length, int tileCount) {
    mBurgerTileTaleScale = TALE_SCALE;
    if (tileCount <= mBurgerTileTaleScale) {
        throw std::invalid_argument("tile plan needs more than " + std::to_string(mBurgerTileTaleScale) +
                                    " board tiles, got " + std::to_string(tileCount));
    }
    mBurgerTileIndex.resize(static_cast<std::size_t>(std::max(0, length)));
    for (int k = 0; k < length; ++k) {
        int& tile = mBurgerTileIndex[static_cast<std::size_t>(k)];
        tile = random.Range(0, tileCount);
        const int start = std::max(0, k - mBurgerTileTaleScale);
        // A redrawn tile may equal one already checked, so the scan goes back to the start of the
        // window. For layer 9 that is layer 3, and layers 3 to 8 are compared.
        for (int i = start; i < k;) {
            if (mBurgerTileIndex[static_cast<std::size_t>(i)] == tile) {
                tile = random.Range(0, tileCount);
                i = start;
            } else {
                ++i;
            }
        }
    }
}

std::optional<int> TilePlan::FirstLayerOn(int tile, int from) const {
    for (int k = std::max(0, from); k < Length(); ++k) {
        if (mBurgerTileIndex[static_cast<std::size_t>(k)] == tile) return k;
    }
    return std::nullopt;
}

void TilePlan::Exchange(int from, int a, int b) {
    for (int k = std::max(0, from); k < Length(); ++k) {
        int& tile = mBurgerTileIndex[static_cast<std::size_t>(k)];
        // The else keeps a layer just moved to b from being moved straight back to a.
        if (tile == a) {
            tile = b;
        } else if (tile == b) {
            tile = a;
        }
    }
}

}  // namespace bunstack
