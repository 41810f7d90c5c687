// Cost of the preference store the profile writes through on every change.

#include "engine/prefs.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bunstack-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temp folder from " + pattern);
        mPath = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(mPath, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

// One committed, synced statement per call.
void BM_SqlitePrefsSetInt(benchmark::State& state) {
    ScratchFolder folder;
    auto prefs = engine::OpenSqlitePrefs(folder.Path() / "prefs.sqlite3");
    int coin = 0;
    for (auto _ : state) prefs->SetInt("coin", ++coin);
    benchmark::DoNotOptimize(coin);
}
BENCHMARK(BM_SqlitePrefsSetInt)->UseRealTime();

// A summon as the profile writes it: the coins, the character owned and the
// one selected, as guarded "<value>:<tag>" texts.
void WritePurchase(engine::Prefs& prefs, int coin) {
    static const std::string tag(64, 'a');
    prefs.SetString("coin", std::to_string(coin) + ":" + tag);
    prefs.SetString("unlockCh_7", "1:" + tag);
    prefs.SetString("nowCh", "7:" + tag);
}

// In one batch: one commit, one sync.
void BM_SqlitePrefsBatchedPurchase(benchmark::State& state) {
    ScratchFolder folder;
    auto prefs = engine::OpenSqlitePrefs(folder.Path() / "prefs.sqlite3");
    int coin = 1'000'000;
    for (auto _ : state) {
        const engine::PrefsBatch purchase(*prefs);
        WritePurchase(*prefs, coin -= 200);
    }
}
BENCHMARK(BM_SqlitePrefsBatchedPurchase)->UseRealTime();

// One by one, as before batches: three commits.
void BM_SqlitePrefsUnbatchedPurchase(benchmark::State& state) {
    ScratchFolder folder;
    auto prefs = engine::OpenSqlitePrefs(folder.Path() / "prefs.sqlite3");
    int coin = 1'000'000;
    for (auto _ : state) WritePurchase(*prefs, coin -= 200);
}
BENCHMARK(BM_SqlitePrefsUnbatchedPurchase)->UseRealTime();

void BM_SqlitePrefsGetInt(benchmark::State& state) {
    ScratchFolder folder;
    auto prefs = engine::OpenSqlitePrefs(folder.Path() / "prefs.sqlite3");
    // A profile-sized store, so the look-up is not in a one-entry table.
    for (int i = 0; i < 64; ++i) prefs->SetInt("unlockCh_" + std::to_string(i), i);
    prefs->SetInt("coin", 200);
    for (auto _ : state) benchmark::DoNotOptimize(prefs->GetInt("coin"));
}
BENCHMARK(BM_SqlitePrefsGetInt);

}  // namespace
