// Cost of making one burger: its order, its tile plan and its board, for an
// early, a middle and the last burger of a game.

#include "data/design_tables.hpp"
#include "engine/random.hpp"
#include "play/ingredient_draw.hpp"
#include "play/play_model.hpp"
#include "play/tile_plan.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace bunstack;

constexpr FoodCounts kContent{12, 12, 16, 12, 16, 12};
constexpr int kTiles = 16;

// A play model with its own seeded draw, in a game at the benchmark's score.
struct ModelGame {
    explicit ModelGame(const benchmark::State& state) : score(static_cast<int>(state.range(0))) {}

    // The order of the burger the score has reached.
    void MakeOrder() {
        int playScore = score - 1;
        model.Create_Play_Burger(PlayMode::Play, playScore);
    }
    // Its order and its board, as the play scene asks for them per burger.
    void NewBurger() {
        MakeOrder();
        model.Set_PlayTiles();
    }

    int score;
    std::unique_ptr<engine::Random> random = engine::MakeSeededRandom(1);
    PlayModel model{*random, kTiles, kContent};
};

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
    ModelGame game(state);
    game.MakeOrder();
    for (auto _ : state) {
        game.model.Set_PlayTiles();
        benchmark::DoNotOptimize(game.model.tiles().data());
    }
}

// Order, plan and board together, as the play scene asks for them per burger.
void BM_NewBurger(benchmark::State& state) {
    ModelGame game(state);
    for (auto _ : state) {
        game.NewBurger();
        benchmark::DoNotOptimize(game.model.tiles().data());
    }
}

// Every tap of a whole burger on its planned tile, with the refresh after each.
void BM_PlayBurger(benchmark::State& state) {
    ModelGame game(state);
    PlayModel& model = game.model;
    for (auto _ : state) {
        game.NewBurger();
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
