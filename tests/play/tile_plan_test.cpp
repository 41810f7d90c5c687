/*
 * Checks how a plan spreads a burger's layers over the tiles of a board. MakeMatchTiles draws a
 * tile for each layer and draws again while the tile belongs to one of the six layers before it.
 * Seeded runs check that rule over long burgers, while queued draws force chosen collisions and
 * show which draw is finally kept. The remaining tests cover the refusal of small boards and the
 * swapping of two tiles partway through a plan.
 */
#include "play/tile_plan.hpp"

#include "play/recording_random.hpp"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

namespace bunstack {
namespace {

using testing::RecordingRandom;

std::vector<int> PlanOf(const TilePlan& plan) {
    return {plan.Tiles().begin(), plan.Tiles().end()};
}

TEST(TilePlanTest, AnySevenConsecutiveLayersLieOnSevenDifferentTiles) {
    for (const int tiles : {8, 12, 16}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            RecordingRandom random(seed);
            TilePlan plan(1001);
            plan.MakeMatchTiles(random, 261, tiles);
            ASSERT_EQ(plan.Length(), 261);
            EXPECT_EQ(plan.TaleScale(), 6);
            // With 261 layers the last window starts at 254 and covers layers 254 to 260.
            for (int start = 0; start + 7 <= plan.Length(); ++start) {
                std::set<int> window;
                for (int k = start; k < start + 7; ++k) {
                    ASSERT_GE(plan.TileOf(k), 0);
                    ASSERT_LT(plan.TileOf(k), tiles);
                    window.insert(plan.TileOf(k));
                }
                EXPECT_EQ(window.size(), 7u)
                    << "tiles " << tiles << " seed " << seed << " from layer " << start;
            }
        }
    }
}

TEST(TilePlanTest, LayerSevenMayReuseLayerZerosTileButNotThoseOfLayersOneToSix) {
    RecordingRandom random;
    random.Queue({0, 1, 2, 3, 4, 5, 6, 0});
    TilePlan plan(16);
    plan.MakeMatchTiles(random, 8, 8);
    EXPECT_EQ(PlanOf(plan), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(random.calls.size(), 8u);

    // Layer 7 now draws 3, which layer 3 holds inside the window, so the draw is dropped and 7 is
    // taken. The plan is reused, so the second call must replace the first result.
    RecordingRandom again;
    again.Queue({0, 1, 2, 3, 4, 5, 6, 3, 7});
    plan.MakeMatchTiles(again, 8, 8);
    EXPECT_EQ(plan.TileOf(7), 7);
}

TEST(TilePlanTest, RedrawComparesAgainstTheWholeWindowAgain) {
    // Layer 7 first draws 6 (layer 6's tile), then 1: layer 1 was already passed
    // by the first scan, so only a fresh scan catches it.
    RecordingRandom random;
    random.Queue({0, 1, 2, 3, 4, 5, 6, 6, 1, 7});
    TilePlan plan(16);
    plan.MakeMatchTiles(random, 8, 8);
    EXPECT_EQ(plan.TileOf(7), 7);
    // All ten queued draws are used: one for each of eight layers and two rejected.
    EXPECT_EQ(random.Pending(), 0u);
}

TEST(TilePlanTest, TooSmallBoardIsRefused) {
    RecordingRandom random;
    TilePlan plan(16);
    // The board size alone decides: three layers would fit on six tiles, but seven different tiles
    // in a row would not.
    EXPECT_THROW(plan.MakeMatchTiles(random, 3, 6), std::invalid_argument);
}

TEST(TilePlanTest, ExchangeSwapsTwoTilesFromALayerOn) {
    RecordingRandom random;
    random.Queue({0, 1, 2, 3, 4, 5, 6, 0, 1, 7});
    TilePlan plan(16);
    plan.MakeMatchTiles(random, 10, 8);
    // From layer 1 on, tiles 0 and 1 trade places: layers 1, 7 and 8 go from 1, 0, 1 to 0, 1, 0,
    // while layer 0 keeps tile 0. Layers 0 and 1 then share a tile, so an exchange does not
    // preserve the seven-layer rule.
    plan.Exchange(1, 0, 1);
    EXPECT_EQ(PlanOf(plan), (std::vector<int>{0, 0, 2, 3, 4, 5, 6, 1, 0, 7}));
    // The arguments are the tile, then the layer to search from. Tile 0 also holds layers 0 and 1,
    // but the search starts at 2 and so finds 8.
    EXPECT_EQ(plan.FirstLayerOn(0, 2), 8);
    EXPECT_EQ(plan.FirstLayerOn(3, 4), std::nullopt);
}

}  // namespace
}  // namespace bunstack
