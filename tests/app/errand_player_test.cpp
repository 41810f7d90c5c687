// The built-in player's errands: a summon and a saved burger between games,
// so the crash test can kill the game in the middle of either.

#include "app/app_loop.hpp"
#include "app/command_line.hpp"
#include "app/play_drivers.hpp"
#include "app/scene_registry.hpp"
#include "data/user_data.hpp"
#include "engine/log.hpp"
#include "support/harness.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bunstack {
namespace {

TEST(ErrandPlayer, SummonsAndSavesABurgerBetweenGamesAndSaysSoFirst) {
    std::vector<std::string> lines;
    // The sink writes into the local vector by reference, so it has to be taken out again before
    // this test returns.
    engine::SetLogSink([&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    const bool wasEnabled = engine::IsLogEnabled();
    engine::SetLogEnabled(true);

    test::Harness h([](engine::SceneCatalog& catalog) { RegisterScenes(catalog, Options{}); });
    h.World().LoadScene(0);
    // UserData::instance() is dereferenced next, so these frames must come first.
    h.StepFrames(3);  // the profile is loaded
    UserData& user = *UserData::instance();
    user.SetCoin(1000);
    user.SetBestScore(25);  // the editor is open

    Options options;
    options.headless = true;
    options.autoplay = true;
    options.autoplayErrands = true;
    options.autoplayGames = 2;
    // 60 frames x 60 seconds x 20 minutes = 72000 frames. Ending below that cap is how the test
    // knows the games finished by themselves.
    options.frames = 60ull * 60ull * 20ull;  // a stuck player fails, not hangs
    AppLoop loop(h.Runtime(), options);
    PlayDrivers drivers(h.Runtime(), options, 5, GameTally::Clock::now());
    // The drivers must be hooked into the loop before Run starts it.
    drivers.Attach(loop);
    EXPECT_EQ(loop.Run(), 0);
    engine::SetLogSink({});
    engine::SetLogEnabled(wasEnabled);

    EXPECT_LT(loop.Stats().Frames(), *options.frames) << "the player got stuck";
    EXPECT_EQ(drivers.Tally().Scores().size(), 2u);
    int owned = 0;
    // Counting starts at 1 to leave out character 0, the one the log shows selected before a
    // summon.
    for (int id = 1; id < UserData::CHARACTER_MAX; ++id) owned += user.IsChUnlocked(id) ? 1 : 0;
    EXPECT_GE(owned, 1);
    EXPECT_NE(user.nowCharacter(), 0) << "the summon selected what it drew";
    EXPECT_GE(user.replayMyBurger().size(), 1u);

    const auto said = [&lines](std::string_view start) {
        return std::count_if(lines.begin(), lines.end(),
                             [start](const std::string& line) { return line.starts_with(start); });
    };
    EXPECT_GE(said("errands: summon: 1000 coins, character 0 selected"), 1);
    EXPECT_GE(said("errands: summon shown: character "), 1);
    // Equal counts mean no announced save was left unfinished; the next check rules out zero on
    // both sides.
    EXPECT_EQ(said("errands: saving a burger: "), said("errands: burger saved"));
    EXPECT_GE(said("errands: burger saved"), 1);
}

}  // namespace
}  // namespace bunstack
