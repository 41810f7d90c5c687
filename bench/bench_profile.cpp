// Save and load of a full profile: every food book slot unlocked, 30 saved
// burgers and a long best burger. The argument is the fillings of each saved
// burger (10: a modest collection; 38: a collection of tall burgers).

#include "data/save_document.hpp"
#include "data/user_data.hpp"
#include "engine/log.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "platform/masking/guarded_prefs.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace bunstack;

// Measures saving and loading a profile through UserData, and the same document work through
// SaveDocument alone. LongBurger makes repeatable burgers from a seed, and FullProfile fills a
// UserData with them and saves it to a memory store. The load and read benchmarks depend on that
// save, since they take their input from the store.
std::vector<BurgerInfo> LongBurger(int fillings, int seed) {
    std::vector<BurgerInfo> burger{{FOOD_TYPE::Bottom, seed % 8}};
    // Types cycle through the values 2 to 5, ids through 0 to 19. With seed 3, the first filling
    // is type 5, id 3 and the second type 2, id 10.
    for (int i = 0; i < fillings; ++i)
        burger.emplace_back(static_cast<FOOD_TYPE>(2 + (i + seed) % 4), (i * 7 + seed) % 20);
    burger.emplace_back(FOOD_TYPE::Top, seed % 8);
    return burger;
}

struct FullProfile {
    explicit FullProfile(int fillings) {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        // The store is still empty here; the profile is filled only after this load.
        user.Load();
        for (FoodInfo& food : user.foodbook()) {
            food.isUnlocked.fill(true);
            food.isClicked.fill(true);
        }
        for (int i = 0; i < MYBURGER_MAX; ++i)
            user.Register_MyBurger(LongBurger(fillings, i), "My burger number " + std::to_string(i));
        user.Register_BestBurger(250, LongBurger(260, 3));
        user.Save();
    }
    ~FullProfile() { engine::SetLogSink({}); }

    // Declaration order matters: guarded refers to the store, and user to all three members above
    // it, so user must be built last and destroyed first.
    std::unique_ptr<engine::Prefs> prefs = engine::MakeMemoryPrefs();
    platform::GuardedPrefs guarded{*prefs, std::vector<std::uint8_t>(32, 7)};
    engine::ScriptedRandom random;
    UserData user{*prefs, guarded, random};
};

void BM_SaveFullProfile(benchmark::State& state) {
    FullProfile profile(static_cast<int>(state.range(0)));
    for (auto _ : state) profile.user.Save();
    state.counters["bytes"] = static_cast<double>(profile.prefs->GetString("json").size());
}
BENCHMARK(BM_SaveFullProfile)->Arg(10)->Arg(38)->Unit(benchmark::kMicrosecond);

void BM_LoadFullProfile(benchmark::State& state) {
    FullProfile profile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new object per pass keeps earlier loads from affecting this one; its construction and
        // destruction are timed too.
        UserData loaded(*profile.prefs, profile.guarded, profile.random);
        loaded.Load();
        benchmark::DoNotOptimize(loaded.mSaveData.mReplayMyBurger.data());
    }
}
BENCHMARK(BM_LoadFullProfile)->Arg(10)->Arg(38)->Unit(benchmark::kMicrosecond);

// The document alone, without the store.
void BM_WriteDocument(benchmark::State& state) {
    FullProfile profile(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(SaveDocument::Write(profile.user.mSaveData));
}
BENCHMARK(BM_WriteDocument)->Arg(10)->Arg(38)->Unit(benchmark::kMicrosecond);

void BM_ReadDocument(benchmark::State& state) {
    FullProfile profile(static_cast<int>(state.range(0)));
    // Fetched once, so the timing leaves out the store look-up.
    const std::string text = profile.prefs->GetString("json");
    for (auto _ : state) {
        SaveData data;
        benchmark::DoNotOptimize(SaveDocument::Overlay(text, data));
    }
}
BENCHMARK(BM_ReadDocument)->Arg(10)->Arg(38)->Unit(benchmark::kMicrosecond);

}  // namespace
