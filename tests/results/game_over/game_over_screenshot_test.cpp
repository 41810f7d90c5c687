// A picture of the game over screen after a new record, drawn by the real SDL
// renderer off screen, to catch what the null backend cannot: overlapping
// art, clipped captions, missing glyphs.
// BUNSTACK_GAME_OVER_SHOTS names the folder to keep it in; else the test's own.

#include "core/game_scenes.hpp"
#include "core/gm.hpp"
#include "core/instance_registry.hpp"
#include "core/scene_manager.hpp"
#include "data/user_data.hpp"
#include "engine/localization_language.hpp"
#include "engine/runtime.hpp"
#include "engine/world.hpp"
#include "results/scene_game_over.hpp"
#include "support/harness.hpp"
#include "support/sdl_game_runtime.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace bunstack::game_over_test {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPastLoadingFrames = 180;

fs::path ShotDir() {
    if (const char* env = std::getenv("BUNSTACK_GAME_OVER_SHOTS"); env && *env) return env;
    return test::TestTempDir() / "shots";
}

class GameOverScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        InstanceRegistry::ResetAll();
        runtime = test::MakeHeadlessSdlGame(engine::Language::English);
    }
    void TearDown() override {
        runtime.reset();
        InstanceRegistry::ResetAll();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Frame(kFrame);
    }

    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(GameOverScreenshot, ANewRecordIsDrawn) {
    runtime->GetWorld().LoadScene(0);
    Frames(kPastLoadingFrames);
    UserData::instance()->SetBestScore(20);
    GM& gm = *GM::instance();
    gm.playScore = 26;
    gm.burger = {{FOOD_TYPE::Bottom, 0}, {FOOD_TYPE::Meat, 0}, {FOOD_TYPE::Top, 0}};
    gm.SetDropAdsTimer(GM::adsCoinTimer + 1.0f);  // the video offer is up too
    SceneManager::instance()->LoadMenu(SceneName::GameOver);
    Frames(30);
    ASSERT_NE(Scene_GameOver::instance(), nullptr);

    const fs::path dir = ShotDir();
    fs::create_directories(dir);
    const fs::path png = dir / "game_over_new_record_English.png";
    ASSERT_TRUE(runtime->RawRenderBackend().SaveScreenshot(png)) << png;
    EXPECT_GT(fs::file_size(png), 1000U) << png;
}

}  // namespace
}  // namespace bunstack::game_over_test
