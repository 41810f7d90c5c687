// The design-table look-ups the play controller makes per burger and per tap.

#include "data/design_tables.hpp"

#include <benchmark/benchmark.h>

namespace {

using bunstack::DesignTables;
using bunstack::PlayMode;

// Times look-ups in DesignTables, which are static calls and need no set-up. Results are passed to
// DoNotOptimize so that the compiler cannot drop the calls. One benchmark sums a whole game per
// iteration, the others make a few calls each.
void BM_BurgerLengthWholeGame(benchmark::State& state) {
    for (auto _ : state) {
        int total = 0;
        for (int score = 1; score <= DesignTables::maxScore; ++score)
            total += DesignTables::GetBurgerLength(score);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_BurgerLengthWholeGame);

void BM_TimeLookups(benchmark::State& state) {
    int score = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DesignTables::GetMaxTime(score, PlayMode::Play));
        benchmark::DoNotOptimize(DesignTables::GetMissMinusTime(score, PlayMode::Play));
        benchmark::DoNotOptimize(DesignTables::GetMatchPlusTime(score, PlayMode::Play));
        // Steps through 1 to maxScore and wraps to 1, never reaching 0.
        score = score % DesignTables::maxScore + 1;
    }
}
BENCHMARK(BM_TimeLookups);

void BM_CoinsGameOver(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(DesignTables::GetCoin_Stage(999));
        benchmark::DoNotOptimize(DesignTables::GetTotalCoin_GameOver(999));
    }
}
BENCHMARK(BM_CoinsGameOver);

}  // namespace
