/*
 * Checks how the play model builds an order of layers, plans a tile for each layer and keeps the
 * board playable while tiles are used up. A game runs in a fixed order: Create_Play_Burger makes
 * order and plan, Set_PlayTiles fills the board, and then for each layer IsMatchTile judges the
 * tap, the caller marks the tile used, AdvanceOrder moves on and Set_TaleTile refreshes a tile.
 * Queued random numbers fix the draws where a test needs an exact plan, and seeded games at the
 * end cover long orders.
 */
#include "play/play_model.hpp"

#include "data/design_tables.hpp"
#include "play/recording_random.hpp"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

namespace bunstack {
namespace {

using testing::RecordingRandom;

constexpr FoodCounts kContent{12, 12, 16, 12, 16, 12};
// Long orders have more layers than this, so a tile has to serve several layers in turn.
constexpr int kTiles = 16;

// Copies the layers out, so the result can be compared after the model has built another order.
std::vector<BurgerInfo> OrderOf(const PlayModel& model) {
    return {model.burger().begin(), model.burger().end()};
}
std::vector<int> PlanOf(const PlayModel& model) {
    return {model.plan().Tiles().begin(), model.plan().Tiles().end()};
}

// Nine distinct layers: a bun around seven fillings.
const std::vector<BurgerInfo> kNineLayers{
    {FOOD_TYPE::Bottom, 0},    {FOOD_TYPE::Meat, 1},   {FOOD_TYPE::Meat, 2},
    {FOOD_TYPE::Cheese, 1},    {FOOD_TYPE::Cheese, 2}, {FOOD_TYPE::Vegetable, 1},
    {FOOD_TYPE::Vegetable, 2}, {FOOD_TYPE::Sauce, 1},  {FOOD_TYPE::Top, 0},
};

class PlayModelTest : public ::testing::Test {
protected:
    RecordingRandom random;
    // Declared after random because members are built in that order and the model draws from it.
    PlayModel model{random, kTiles, kContent};

    // Taps the planned tile of the current layer, marks it used, moves on and
    // returns the refreshed tile.
    std::optional<int> TapPlannedAndAdvance() {
        const int tile = model.plan().TileOf(model.nowMatchIndex());
        // Not a plain query: a match also sets matchTileIndex and may change the plan, so the
        // planned tile is read before this call.
        EXPECT_TRUE(model.IsMatchTile(tile)) << "layer " << model.nowMatchIndex();
        model.tiles()[static_cast<std::size_t>(tile)].SetState(TileState::Used);
        // Has to come before Set_TaleTile, which picks the tile to refresh from the layer that is
        // now current.
        model.AdvanceOrder();
        return model.Set_TaleTile();
    }
};

// The queue is used up in draw order: 50 and 1 give the bun's band and index, 2 picks Meat, 50 and
// 3 give its band and index, and 4, 9, 2 are the tiles of the three layers. The bun is drawn once
// and serves as both bottom and top.
TEST_F(PlayModelTest, FirstBurgerOfAGameHasOneFillingInsideOneBun) {
    // Bun: band 0, index 1. Filling: Meat, band 0, index 3. Plan: 4, 9, 2.
    random.Queue({50, 1, 2, 50, 3, 4, 9, 2});
    int score = 0;
    EXPECT_EQ(model.Create_Play_Burger(PlayMode::Play, score), PlayModel::OrderOutcome::Ready);
    EXPECT_EQ(score, 1);
    EXPECT_EQ(OrderOf(model),
              (std::vector<BurgerInfo>{{FOOD_TYPE::Bottom, 1}, {FOOD_TYPE::Meat, 3}, {FOOD_TYPE::Top, 1}}));
    EXPECT_EQ(PlanOf(model), (std::vector<int>{4, 9, 2}));
    EXPECT_EQ(model.nowMatchIndex(), 0);
    EXPECT_EQ(model.matchTileIndex(), 4);
}

TEST_F(PlayModelTest, OrderLengthFollowsTheScoreBeingBuilt) {
    for (const int before : {0, 5, 80, 998}) {
        int score = before;
        ASSERT_EQ(model.Create_Play_Burger(PlayMode::Play, score), PlayModel::OrderOutcome::Ready);
        EXPECT_EQ(score, before + 1);
        // The length belongs to the raised score: starting from 5, it is the length of burger 6.
        EXPECT_EQ(model.burgerLength(), DesignTables::GetBurgerLength(before + 1));
        const auto order = model.burger();
        EXPECT_EQ(order.front().type, FOOD_TYPE::Bottom);
        EXPECT_EQ(order.back(), (BurgerInfo{FOOD_TYPE::Top, order.front().index}));
        // Starts at 1 and stops before the last layer, which leaves out the two buns.
        for (std::size_t k = 1; k + 1 < order.size(); ++k) {
            EXPECT_FALSE(IsBun(order[k].type)) << "layer " << k;
            EXPECT_LT(order[k].index, 4 * model.draw().BandSize(order[k].type));
        }
    }
}

TEST_F(PlayModelTest, NoOrderOnceTheLastBurgerIsReached) {
    int score = 0;
    model.Create_Play_Burger(PlayMode::Play, score);
    const auto order = OrderOf(model);
    // The number of draws so far. If it is unchanged later, the refused call took nothing from the
    // random source.
    const auto draws = random.calls.size();

    score = DesignTables::maxScore;
    EXPECT_EQ(model.Create_Play_Burger(PlayMode::Play, score), PlayModel::OrderOutcome::MaxScoreReached);
    EXPECT_EQ(score, DesignTables::maxScore);
    EXPECT_EQ(OrderOf(model), order);
    EXPECT_EQ(random.calls.size(), draws);
}

TEST_F(PlayModelTest, CustomBurgerIsPlayedAsItIs) {
    int score = 40;
    model.Create_Play_Burger(PlayMode::MakeMyBurger, score, kNineLayers, 9);
    // In this mode the score is replaced by the number of layers, so the 40 passed in is lost.
    EXPECT_EQ(score, 9);
    EXPECT_EQ(OrderOf(model), kNineLayers);
    EXPECT_EQ(model.plan().Length(), 9);

    // A length beyond the layers handed over is cut to them.
    model.Create_Play_Burger(PlayMode::MakeMyBurger, score, std::span(kNineLayers).first(4), 9);
    EXPECT_EQ(score, 4);
    EXPECT_EQ(model.burgerLength(), 4);
}

TEST_F(PlayModelTest, ReplayModesKeepTheOrderAndPlanItAgain) {
    int score = 3;
    model.Create_Play_Burger(PlayMode::MakeMyBurger, score, kNineLayers, 9);
    random.Queue({8, 9, 10, 11, 12, 13, 14, 15, 0});
    // No layers are handed over here, so the model has to reuse the nine it holds. Only the tiles
    // are drawn again, from the queue above.
    model.Create_Play_Burger(PlayMode::BestBurgerView, score);
    EXPECT_EQ(score, 9);
    EXPECT_EQ(OrderOf(model), kNineLayers);
    EXPECT_EQ(PlanOf(model), (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15, 0}));
}

TEST_F(PlayModelTest, BoardShowsEachPlannedLayerAndDecoysElsewhere) {
    int score = 30;  // burger 31: 19 layers, more than the board has tiles
    model.Create_Play_Burger(PlayMode::Play, score);
    model.Set_PlayTiles();
    const auto order = model.burger();
    // With 19 layers and 16 tiles this gives 16: decoys are checked against the first 16 layers,
    // not the last three.
    const int tested = std::min(kTiles, model.burgerLength());
    for (const Tile& tile : model.tiles()) {
        EXPECT_TRUE(tile.IsReady());
        // A tile may be planned for more than one layer. The earliest one counts, as that is what
        // it must show at the start.
        if (const auto layer = model.plan().FirstLayerOn(tile.index, 0)) {
            EXPECT_EQ(tile.Info(), order[static_cast<std::size_t>(*layer)]) << "tile " << tile.index;
        } else {
            EXPECT_LT(tile.Info().index, model.draw().BandSize(tile.Info().type));
            for (int k = 0; k < tested; ++k) {
                EXPECT_FALSE(tile.IsMatch(order[static_cast<std::size_t>(k)])) << "tile " << tile.index;
            }
        }
    }
    EXPECT_EQ(model.matchTile().Info(), order[0]);
}

TEST_F(PlayModelTest, TileSharedByLayersZeroAndSevenShowsLayerSevenWhenItsTurnComes) {
    int score = 0;
    // Tile 0 gets layers 0 and 7, tiles 1 to 6 get the layers of the same number, and tile 7 gets
    // the top bun, layer 8.
    random.Queue({0, 1, 2, 3, 4, 5, 6, 0, 7});
    model.Create_Play_Burger(PlayMode::MakeMyBurger, score, kNineLayers, 9);
    model.Set_PlayTiles();
    const Tile& shared = model.tiles()[0];
    EXPECT_EQ(shared.Info(), kNineLayers[0]);

    for (int layer = 1; layer <= 6; ++layer) {
        // Each pass taps the layer before and moves on to this one. Up to layer 6 there is no tile
        // to refresh yet, so the used ones stay as they are.
        EXPECT_EQ(TapPlannedAndAdvance(), std::nullopt) << "layer " << layer;
        EXPECT_EQ(shared.State(), TileState::Used);
    }
    // The refresh runs seven layers behind: on reaching layer 7 it takes the tile of layer 0, and
    // on reaching layer 8 that of layer 1.
    EXPECT_EQ(TapPlannedAndAdvance(), 0);
    ASSERT_EQ(model.nowMatchIndex(), 7);
    EXPECT_EQ(shared.Info(), kNineLayers[7]);
    EXPECT_TRUE(shared.IsReady());
    EXPECT_EQ(model.matchTileIndex(), 0);
    EXPECT_EQ(model.matchTile().Info(), kNineLayers[7]);

    // Layer 1's tile has nothing left to show: a decoy that is not the top bun.
    EXPECT_EQ(TapPlannedAndAdvance(), 1);
    EXPECT_FALSE(model.tiles()[1].IsMatch(kNineLayers[8]));
    EXPECT_TRUE(model.tiles()[1].IsReady());
}

TEST_F(PlayModelTest, TappingTheOtherTileOfTheSameBunSwapsTheirRoles) {
    // Bottom 1 on tile 0, Meat 0 on tile 1, Top 1 on tile 2.
    random.Queue({50, 1, 2, 50, 0, 0, 1, 2});
    int score = 0;
    model.Create_Play_Burger(PlayMode::Play, score);
    model.Set_PlayTiles();
    ASSERT_EQ(model.tiles()[2].Info(), (BurgerInfo{FOOD_TYPE::Top, 1}));

    // Bottom 1 and Top 1 count as the same bun, so tile 2 is accepted for layer 0. Its own layer,
    // the top, moves to tile 0 in exchange, which turns the plan 0, 1, 2 into 2, 1, 0.
    EXPECT_TRUE(model.IsMatchTile(2));
    EXPECT_EQ(PlanOf(model), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(model.matchTileIndex(), 2);
    model.tiles()[2].SetState(TileState::Used);

    model.AdvanceOrder();
    EXPECT_FALSE(model.IsMatchTile(0)) << "the bun is not the expected meat";
    // Taps the meat on tile 1 and moves on to the top bun, which the swap has put on tile 0.
    TapPlannedAndAdvance();
    EXPECT_EQ(model.matchTileIndex(), 0);
    EXPECT_TRUE(model.tiles()[0].IsReady());
    // The used tile still shows the bun but takes no part any more.
    EXPECT_FALSE(model.IsMatchTile(2));
    // A refused tap leaves the current match tile as it was.
    EXPECT_EQ(model.matchTileIndex(), 0);
    EXPECT_TRUE(model.IsMatchTile(0));
}

TEST_F(PlayModelTest, TileLeftShowingAMatchedLayerIsNotTradedForALaterLayer) {
    // Meat 5 twice in a row; tile 1 serves layer 1 and later layer 8 (Cheese 3).
    const std::vector<BurgerInfo> order{
        {FOOD_TYPE::Bottom, 0}, {FOOD_TYPE::Meat, 5},      {FOOD_TYPE::Meat, 5},      {FOOD_TYPE::Cheese, 0},
        {FOOD_TYPE::Cheese, 1}, {FOOD_TYPE::Vegetable, 0}, {FOOD_TYPE::Vegetable, 1}, {FOOD_TYPE::Sauce, 0},
        {FOOD_TYPE::Cheese, 3}, {FOOD_TYPE::Top, 0},
    };
    // Layers 0 to 7 lie on the tiles of the same number, layer 8 shares tile 1, and layer 9 goes
    // to tile 8.
    random.Queue({0, 1, 2, 3, 4, 5, 6, 7, 1, 8});
    int score = 0;
    model.Create_Play_Burger(PlayMode::MakeMyBurger, score, order, 10);
    model.Set_PlayTiles();
    const int spare = 10;
    ASSERT_EQ(model.plan().FirstLayerOn(spare, 0), std::nullopt);
    // Gives a tile outside the plan the same Meat 5, so layer 1 can be matched without using up
    // tile 1.
    model.tiles()[spare].Set({FOOD_TYPE::Meat, 5}, true);
    TapPlannedAndAdvance();

    // Layer 1 is matched on the spare tile, so tile 1 stays ready with Meat 5...
    ASSERT_TRUE(model.IsMatchTile(spare));
    model.tiles()[spare].SetState(TileState::Used);
    model.AdvanceOrder();
    model.Set_TaleTile();
    // ...and is fair game for layer 2. Trading it with tile 2 would leave
    // layer 8 on a tile showing Meat 5.
    ASSERT_TRUE(model.IsMatchTile(1));
    // Both entries stay as they were, although layer 2 was just matched on tile 1 instead of tile
    // 2.
    EXPECT_EQ(model.plan().TileOf(2), 2);
    EXPECT_EQ(model.plan().TileOf(8), 1);
    model.tiles()[1].SetState(TileState::Used);
    model.AdvanceOrder();
    model.Set_TaleTile();

    while (model.nowMatchIndex() < 8) TapPlannedAndAdvance();
    // Layer 8 is current now, and the refresh has reached the tile of layer 1, seven layers back.
    // That tile must have changed from Meat 5 to Cheese 3.
    const Tile& planned = model.tiles()[static_cast<std::size_t>(model.plan().TileOf(8))];
    EXPECT_EQ(planned.Info(), (BurgerInfo{FOOD_TYPE::Cheese, 3}));
    EXPECT_TRUE(planned.IsReady());
}

TEST_F(PlayModelTest, EquivalentTileWithoutAPlannedLayerMatchesAndLeavesThePlan) {
    int score = 0;
    model.Create_Play_Burger(PlayMode::MakeMyBurger, score, kNineLayers, 9);
    model.Set_PlayTiles();
    const auto plan = PlanOf(model);
    // Nine layers cover at most nine of the 16 tiles, so the search below finds a free one.
    int spare = 0;
    while (model.plan().FirstLayerOn(spare, 0)) ++spare;
    model.tiles()[static_cast<std::size_t>(spare)].Set(kNineLayers[0], true);

    EXPECT_TRUE(model.IsMatchTile(spare));
    // The match tile follows the tap, but the plan stays, because this tile has no layer to give
    // in exchange.
    EXPECT_EQ(model.matchTileIndex(), spare);
    EXPECT_EQ(PlanOf(model), plan);
}

TEST_F(PlayModelTest, OnlyReadyTilesCanMatch) {
    int score = 0;
    model.Create_Play_Burger(PlayMode::MakeMyBurger, score, kNineLayers, 9);
    model.Set_PlayTiles();
    const int planned = model.matchTileIndex();
    // A failed tile is refused even though it still shows the right layer, until ReadyFailedTiles
    // brings it back.
    model.tiles()[static_cast<std::size_t>(planned)].SetState(TileState::Failed);
    EXPECT_FALSE(model.IsMatchTile(planned));
    model.ReadyFailedTiles();
    EXPECT_TRUE(model.IsMatchTile(planned));
}

TEST_F(PlayModelTest, MissesAndBadCallsAreAnswered) {
    int score = 0;
    model.Create_Play_Burger(PlayMode::MakeMyBurger, score, kNineLayers, 9);
    model.Set_PlayTiles();
    const auto plan = PlanOf(model);
    const int other = model.plan().TileOf(1);
    EXPECT_FALSE(model.IsMatchTile(other));
    EXPECT_EQ(PlanOf(model), plan);
    // Valid tiles run from 0 to 15, so these two lie just outside either end.
    EXPECT_THROW(model.IsMatchTile(kTiles), std::out_of_range);
    EXPECT_THROW(model.IsMatchTile(-1), std::out_of_range);

    // Eight taps lead from layer 0 to layer 8, the last one. There is nothing to advance to after
    // it, so one more step throws.
    for (int k = 0; k < 8; ++k) TapPlannedAndAdvance();
    EXPECT_THROW(model.AdvanceOrder(), std::logic_error);
}

TEST(PlayModelSetupTest, BoardNeedsEightTiles) {
    RecordingRandom random;
    EXPECT_THROW(PlayModel(random, 7, kContent), std::invalid_argument);
    EXPECT_EQ(PlayModel(random, 8, kContent).tiles()[7].index, 7);
}

// A whole long burger tapped by a careless player: any ready tile showing the
// expected ingredient is fair game, and wrong tiles are pressed now and then.
// Whenever a layer comes up, its planned tile must show it and be ready.
void PlayThrough(std::uint64_t seed, int scoreBefore) {
    RecordingRandom random(seed);
    // The player's choices come from a source of their own, so they do not shift the draws of the
    // model.
    RecordingRandom player(seed + 1000);
    PlayModel model(random, kTiles, kContent);
    int score = scoreBefore;
    ASSERT_EQ(model.Create_Play_Burger(PlayMode::Play, score), PlayModel::OrderOutcome::Ready);
    model.Set_PlayTiles();
    const auto order = model.burger();
    for (int cur = 0; cur < model.burgerLength(); ++cur) {
        const BurgerInfo& expected = order[static_cast<std::size_t>(cur)];
        const Tile& planned = model.tiles()[static_cast<std::size_t>(model.plan().TileOf(cur))];
        ASSERT_TRUE(planned.IsReady()) << "seed " << seed << " layer " << cur;
        ASSERT_TRUE(planned.IsMatch(expected)) << "seed " << seed << " layer " << cur;
        ASSERT_EQ(model.matchTileIndex(), planned.index);
        ASSERT_EQ(model.matchTile().Info(), expected);

        std::vector<int> right;
        std::vector<int> wrong;
        for (const Tile& tile : model.tiles()) {
            if (tile.IsReady()) (tile.IsMatch(expected) ? right : wrong).push_back(tile.index);
        }
        // The upper bound is excluded, so a wrong tile is pressed about one time in four, if there
        // is one.
        if (!wrong.empty() && player.Range(0, 4) == 0) {
            const int miss = wrong[static_cast<std::size_t>(player.Range(0, static_cast<int>(wrong.size())))];
            ASSERT_FALSE(model.IsMatchTile(miss));
            model.tiles()[static_cast<std::size_t>(miss)].SetState(TileState::Failed);
        }
        // This list is not empty: the planned tile was just checked to be ready and to match.
        const int tap = right[static_cast<std::size_t>(player.Range(0, static_cast<int>(right.size())))];
        ASSERT_TRUE(model.IsMatchTile(tap));
        ASSERT_EQ(model.matchTileIndex(), tap);
        model.tiles()[static_cast<std::size_t>(tap)].SetState(TileState::Used);
        // Leaves before AdvanceOrder, which throws on the last layer.
        if (cur + 1 == model.burgerLength()) break;

        model.AdvanceOrder();
        if (const auto refreshed = model.Set_TaleTile()) {
            const Tile& tile = model.tiles()[static_cast<std::size_t>(*refreshed)];
            ASSERT_TRUE(tile.IsReady());
            // A refreshed tile with no layer left to show is a decoy. It must match none of the
            // coming layers, starting with the one that is now current.
            if (!model.plan().FirstLayerOn(*refreshed, cur + 1)) {
                for (int k = cur + 1; k < model.burgerLength(); ++k) {
                    ASSERT_FALSE(tile.IsMatch(order[static_cast<std::size_t>(k)]))
                        << "decoy matches layer " << k;
                }
            }
        }
        // Brings back a tile pressed wrongly in this round, since the next layers may be planned
        // on it.
        model.ReadyFailedTiles();
    }
}

TEST(PlayModelPlayThroughTest, RefreshKeepsEveryComingLayerOnAReadyTile) {
    for (const int scoreBefore : {20, 80, 500, 995}) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            PlayThrough(seed, scoreBefore);
            // A failed assertion returns from PlayThrough but not from this loop, so it is checked
            // here to stop at the first bad game out of 160.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

}  // namespace
}  // namespace bunstack
