/*
 * Boots the game on the test harness, lets the autoplayer or the monkey play it, and judges the
 * run mainly by its JSON report. Each test fills in Options and calls Run, which builds the game,
 * opens a menu if one is asked for, drives the loop to its end and parses the report file. Run
 * also leaves the frame and gesture counts in the fixture, where they describe the latest run.
 */
#include "app/app_loop.hpp"
#include "app/command_line.hpp"
#include "app/monkey_player.hpp"
#include "app/play_drivers.hpp"
#include "app/scene_registry.hpp"
#include "core/scene_name.hpp"
#include "data/design_tables.hpp"
#include "data/user_data.hpp"
#include "flow/scene_manager.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace bunstack {
namespace {

// The real game on the harness, driven by the built-in players through the run loop.
class AutoplayGameTest : public ::testing::Test {
protected:
    // Counted in frames: 60 a second for 60 seconds, twenty times over, is 72000.
    static constexpr std::uint64_t kTwentyMinutes = 60ull * 60ull * 20ull;

    // A menu to open once the lobby is up, before the player starts.
    std::optional<SceneName> startIn;

    nlohmann::json Run(Options options, std::uint64_t seed) {
        options.headless = true;
        if (!options.frames) options.frames = kTwentyMinutes;  // a stuck player fails, not hangs
        options.reportFile = test::FreshTempDir() / "report.json";
        // Every run boots a fresh game with an empty profile.
        h.reset();
        // The reset has to come first: assignment alone would build the new game while the old
        // one, with singletons such as SceneManager, was still alive.
        h = std::make_unique<test::Harness>(
            [](engine::SceneCatalog& catalog) { RegisterScenes(catalog, Options{}); });
        h->World().LoadScene(0);
        if (startIn) {
            // Gives the boot time to bring up the lobby and the SceneManager that opens the menu.
            h->StepSeconds(3.0f);
            SceneManager* scenes = SceneManager::instance();
            if (!scenes) throw std::runtime_error("no SceneManager after boot");
            scenes->LoadMenu(*startIn);
            h->StepSeconds(1.0f);
        }
        AppLoop loop(h->Runtime(), options);
        PlayDrivers drivers(h->Runtime(), options, seed, GameTally::Clock::now());
        // The drivers play through the loop, so they must be attached before it runs.
        drivers.Attach(loop);
        // EXPECT is used because ASSERT does not compile in a function that returns a value.
        EXPECT_EQ(loop.Run(), 0);
        frames = loop.Stats().Frames();
        monkeyGestures = drivers.Monkey() ? drivers.Monkey()->Gestures() : 0;
        std::ifstream in(options.reportFile);
        return nlohmann::json::parse(in);
    }

    std::unique_ptr<test::Harness> h;
    std::uint64_t frames = 0;
    std::uint64_t monkeyGestures = 0;
};

TEST_F(AutoplayGameTest, PlaysTheAskedGamesAndReportsTheirFigures) {
    Options options;
    options.autoplay = true;
    options.autoplayGames = 2;
    options.autoplaySkill = 0.2f;
    const nlohmann::json report = Run(options, 11);

    // A run cut off by the default limit would have used all 72000 frames.
    ASSERT_LT(frames, kTwentyMinutes) << "the player got stuck";
    ASSERT_EQ(report["games"], 2);
    const auto scores = report["scores"].get<std::vector<int>>();
    ASSERT_EQ(scores.size(), 2u);
    const int best = *std::max_element(scores.begin(), scores.end());
    EXPECT_GT(best, 0) << "the player finished no burger";
    EXPECT_EQ(report["best_score"], best);
    // Only the burgers paid: the player takes no video coins and taps no falling coin.
    EXPECT_EQ(report["coins"], DesignTables::GetTotalCoin_GameOver(scores[0]) +
                                   DesignTables::GetTotalCoin_GameOver(scores[1]));
    EXPECT_GT(report["first_lobby_frame_ms"].get<double>(), 0.0);

    // The profile the game keeps, not just the report, holds them.
    ASSERT_NE(UserData::instance(), nullptr);
    EXPECT_EQ(UserData::instance()->bestScore(), best);
}

TEST_F(AutoplayGameTest, BacksOutOfAScreenItHasNoPlanFor) {
    startIn = SceneName::Character;
    Options options;
    options.autoplay = true;
    options.autoplayGames = 1;
    options.autoplaySkill = 0.0f;
    EXPECT_EQ(Run(options, 5)["games"], 1);
}

TEST_F(AutoplayGameTest, MoreSkillScoresHigher) {
    Options options;
    options.autoplay = true;
    options.autoplayGames = 1;
    options.autoplaySkill = 0.0f;
    // Both runs use seed 3, so skill is the only setting that differs.
    const int clumsy = Run(options, 3)["scores"][0];
    options.autoplaySkill = 0.7f;
    const int sure = Run(options, 3)["scores"][0];
    EXPECT_GT(sure, clumsy);
}

TEST_F(AutoplayGameTest, MonkeyRunsAMinuteOfGameTime) {
    Options options;
    options.monkey = true;
    options.maxGameSeconds = 60.0f;
    nlohmann::json report;
    ASSERT_NO_THROW(report = Run(options, 7));
    // The tolerance of 0.05 seconds is three frames at 60 a second.
    EXPECT_NEAR(report["game_seconds"].get<double>(), 60.0, 0.05);
    // Over 60 gestures in 60 seconds means more than one a second on average.
    EXPECT_GT(monkeyGestures, 60u);
}

}  // namespace
}  // namespace bunstack
