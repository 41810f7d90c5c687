/*
 * Checks a single board tile: which wanted layer it matches, which picture it shows, and how its
 * state and revision follow changes. Set gives the tile its food, and its second argument decides
 * whether the tile also becomes ready again. The revision lets a caller notice a change by
 * comparing numbers.
 */
#include "play/tile.hpp"

#include <gtest/gtest.h>

namespace bunstack {
namespace {

struct MatchCase {
    BurgerInfo shown;
    BurgerInfo wanted;
    bool match;
};

// Type and index must both agree, except that Top and Bottom count as one type. The index still
// matters for buns: Bottom 2 does not match Top 3.
TEST(TileTest, MatchRuleTreatsBothBunHalvesAlike) {
    const MatchCase cases[] = {
        {{FOOD_TYPE::Top, 2}, {FOOD_TYPE::Top, 2}, true},
        {{FOOD_TYPE::Top, 2}, {FOOD_TYPE::Bottom, 2}, true},
        {{FOOD_TYPE::Bottom, 2}, {FOOD_TYPE::Top, 2}, true},
        {{FOOD_TYPE::Bottom, 2}, {FOOD_TYPE::Top, 3}, false},
        {{FOOD_TYPE::Meat, 4}, {FOOD_TYPE::Meat, 4}, true},
        {{FOOD_TYPE::Meat, 4}, {FOOD_TYPE::Meat, 5}, false},
        {{FOOD_TYPE::Meat, 4}, {FOOD_TYPE::Cheese, 4}, false},
        {{FOOD_TYPE::Meat, 1}, {FOOD_TYPE::Top, 1}, false},
        {{FOOD_TYPE::Bottom, 1}, {FOOD_TYPE::Sauce, 1}, false},
    };
    for (const MatchCase& c : cases) {
        Tile tile;
        tile.Set(c.shown, true);
        EXPECT_EQ(tile.IsMatch(c.wanted), c.match)
            << ToString(c.shown.type) << c.shown.index << " vs " << ToString(c.wanted.type) << c.wanted.index;
    }
}

TEST(TileTest, SetWithColorChangeMakesTheTileReadyAndShowsItsTilePicture) {
    Tile tile;
    tile.SetState(TileState::Used);
    tile.Set({FOOD_TYPE::Top, 2}, false);
    EXPECT_EQ(tile.State(), TileState::Used);
    EXPECT_EQ(tile.PictureName(), "Hamburger_Bread_2_Tile");

    tile.Set({FOOD_TYPE::Vegetable, 10}, true);
    EXPECT_TRUE(tile.IsReady());
    EXPECT_EQ(tile.PictureName(), "Hamburger_Vegetable_10_Tile");
}

// A new tile is already Ready, so the first SetState changes nothing. Failing it adds one, and Set
// adds just one more although it changes the state back to Ready as well.
TEST(TileTest, RevisionMovesOnlyWhenSomethingChanged) {
    Tile tile;
    const auto start = tile.Revision();
    tile.SetState(TileState::Ready);
    EXPECT_EQ(tile.Revision(), start);
    tile.SetState(TileState::Failed);
    tile.Set({FOOD_TYPE::Meat, 0}, true);
    EXPECT_EQ(tile.Revision(), start + 2);
}

}  // namespace
}  // namespace bunstack
