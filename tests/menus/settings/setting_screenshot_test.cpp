// Pictures of the settings panel in every language, drawn by the real SDL
// renderer off screen, to look at for clipped captions and overlapping art.
// BUNSTACK_SHOTS names the folder to keep them in; else the test's own.

#include "core/instance_registry.hpp"
#include "data/user_data.hpp"
#include "engine/localization_language.hpp"
#include "engine/node.hpp"
#include "engine/runtime.hpp"
#include "engine/world.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_menu.hpp"
#include "sound/sound_manager.hpp"
#include "support/sdl_game_runtime.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace bunstack {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPastLoadingFrames = 180;

fs::path ShotDir() {
    if (const char* env = std::getenv("BUNSTACK_SHOTS"); env && *env) return env;
    return test::TestTempDir() / "shots";
}

class SettingScreenshots : public ::testing::TestWithParam<engine::Language> {
protected:
    void SetUp() override {
        InstanceRegistry::ResetAll();
        runtime = test::MakeHeadlessSdlGame(GetParam());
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

TEST_P(SettingScreenshots, TheSettingsPanelIsDrawn) {
    runtime->GetWorld().LoadScene(0);
    Frames(kPastLoadingFrames);
    Scene_Main* lobby = Scene_Main::instance();
    ASSERT_NE(lobby, nullptr);

    // Volumes apart, and the skip switch still news, so every part shows.
    UserData::instance()->SetBestScore(3);
    SoundManager::instance()->SetBgmVolume(0.7f);
    SoundManager::instance()->SetEffectVolume(0.35f);
    lobby->OnClick_Menu();
    Frames(1);
    lobby->Menu()->OnClick_Setting();
    Frames(2);

    const fs::path dir = ShotDir();
    fs::create_directories(dir);
    const fs::path png = dir / ("settings_" + std::string(engine::LanguageName(GetParam())) + ".png");
    ASSERT_TRUE(runtime->RawRenderBackend().SaveScreenshot(png)) << png;
    EXPECT_GT(fs::file_size(png), 1000U) << png;
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingScreenshots,
                         ::testing::Values(engine::Language::English, engine::Language::Korean,
                                           engine::Language::Japanese),
                         [](const auto& info) { return std::string(engine::LanguageName(info.param)); });

}  // namespace
}  // namespace bunstack
