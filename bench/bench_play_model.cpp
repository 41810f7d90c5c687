// Cost of making one burger: its order, its tile plan and its board, for an
// early, a middle and the last burger of a game.

#include "data/design_tables.hpp"
#include "engine/random.hpp"
#include "play/ingredient_draw.hpp"
#include "play/play_model.hpp"
#include "play/tile_plan.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace bunstack;

constexpr FoodCounts kContent{12, 12, 16, 12, 16, 12};
constexpr int kTiles = 16;

void BM_Order(benchmark::State& state) {
    const int score = static_cast<int>(state.range(0));
    auto random = engine::MakeSeededRandom(1);
    IngredientDraw draw(*random, kContent);
    std::vector<BurgerInfo> burger(static_cast<std::size_t>(DesignTables::GetBurgerLength(score)));
    for (auto _ : state) {
        draw.MakeBurger_Bread(burger);
        draw.MakeBurger_Inside(burger);
        benchmark::DoNotOptimize(burger.data());
    }
    state.counters["layers"] = static_cast<double>(burger.size());
}

void BM_Plan(benchmark::State& state) {
    const int score = static_cast<int>(state.range(0));
    auto random = engine::MakeSeededRandom(1);
    TilePlan plan(DesignTables::maxScore + 2);
    const int length = DesignTables::GetBurgerLength(score);
    for (auto _ : state) {
        plan.MakeMatchTiles(*random, length, kTiles);
        benchmark::DoNotOptimize(plan.Tiles().data());
    }
}

void BM_Board(benchmark::State& state) {
    const int score = static_cast<int>(state.range(0));
    auto random = engine::MakeSeededRandom(1);
    PlayModel model(*random, kTiles, kContent);
    int playScore = score - 1;
    model.Create_Play_Burger(PlayMode::Play, playScore);
    for (auto _ : state) {
        model.Set_PlayTiles();
        benchmark::DoNotOptimize(model.tiles().data());
    }
}

// Order, plan and board together, as the play scene asks for them per burger.
void BM_NewBurger(benchmark::State& state) {
    const int score = static_cast<int>(state.range(0));
    auto random = engine::MakeSeededRandom(1);
    PlayModel model(*random, kTiles, kContent);
    for (auto _ : state) {
        int playScore = score - 1;
        model.Create_Play_Burger(PlayMode::Play, playScore);
        model.Set_PlayTiles();
        benchmark::DoNotOptimize(model.tiles().data());
    }
}

// Every tap of a whole burger on its planned tile, with the refresh after each.
void BM_PlayBurger(benchmark::State& state) {
    const int score = static_cast<int>(state.range(0));
    auto random = engine::MakeSeededRandom(1);
    PlayModel model(*random, kTiles, kContent);
    for (auto _ : state) {
        int playScore = score - 1;
        model.Create_Play_Burger(PlayMode::Play, playScore);
        model.Set_PlayTiles();
        for (int cur = 0;; ++cur) {
            const int tile = model.matchTileIndex();
            benchmark::DoNotOptimize(model.IsMatchTile(tile));
            model.tiles()[static_cast<std::size_t>(tile)].SetState(TileState::Used);
            if (cur + 1 == model.burgerLength()) break;
            model.AdvanceOrder();
            benchmark::DoNotOptimize(model.Set_TaleTile());
        }
    }
}

}  // namespace

BENCHMARK(BM_Order)->Arg(1)->Arg(100)->Arg(999);
BENCHMARK(BM_Plan)->Arg(1)->Arg(100)->Arg(999);
BENCHMARK(BM_Board)->Arg(1)->Arg(100)->Arg(999);
BENCHMARK(BM_NewBurger)->Arg(1)->Arg(100)->Arg(999);
BENCHMARK(BM_PlayBurger)->Arg(1)->Arg(100)->Arg(999);
