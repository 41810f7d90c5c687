// Pictures of the lobby and its menu in every language, drawn by the real
// SDL renderer off screen, so a look at them catches what the null backend
// cannot: overlapping art, clipped captions, missing glyphs.
// BUNSTACK_SHOTS names the folder to keep them in; else the test's own.

#include "core/instance_registry.hpp"
#include "data/hard_data.hpp"
#include "data/user_data.hpp"
#include "engine/localization_language.hpp"
#include "engine/node.hpp"
#include "engine/runtime.hpp"
#include "engine/world.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_menu.hpp"
#include "startup/game_scenes.hpp"
#include "support/harness.hpp"
#include "support/sdl_game_runtime.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace bunstack::lobby_test {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPastLoadingFrames = 180;

fs::path ShotDir() {
    if (const char* env = std::getenv("BUNSTACK_SHOTS"); env && *env) return env;
    return test::TestTempDir() / "shots";
}

class LobbyScreenshots : public ::testing::TestWithParam<engine::Language> {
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
    fs::path Shoot(const std::string& what) {
        const fs::path dir = ShotDir();
        fs::create_directories(dir);
        const fs::path png = dir / (what + "_" + std::string(engine::LanguageName(GetParam())) + ".png");
        EXPECT_TRUE(runtime->RawRenderBackend().SaveScreenshot(png)) << png;
        return png;
    }

    std::unique_ptr<engine::Runtime> runtime;
};

TEST_P(LobbyScreenshots, TheLobbyAndItsMenuAreDrawn) {
    runtime->GetWorld().LoadScene(0);
    Frames(kPastLoadingFrames);
    Scene_Main* lobby = Scene_Main::instance();
    ASSERT_NE(lobby, nullptr);
    const fs::path screen = Shoot("lobby");

    // A seasoned profile: the editor unlocked, a summon affordable, a best
    // burger not yet replayed, so every badge is up.
    UserData& user = *UserData::instance();
    user.SetBestScore(HardData::unlockMyBurgerScore);
    user.SetCoin(HardData::gotchaCoin() * 3);
    user.Register_BestBurger(HardData::unlockMyBurgerScore, {{FOOD_TYPE::Bottom, 0}, {FOOD_TYPE::Top, 0}});
    lobby->RefreshView();
    Frames(2);
    const fs::path badges = Shoot("lobby_badges");

    lobby->OnClick_Menu();
    Frames(2);
    const fs::path menu = Shoot("lobby_menu");

    lobby->Menu().OnClick_Close();
    engine::Node* guide = runtime->GetWorld().FindNode("Lobby/Screen/UnlockGuide");
    ASSERT_NE(guide, nullptr);
    guide->SetActive(true);
    Frames(2);
    const fs::path unlockGuide = Shoot("lobby_unlock_guide");

    for (const fs::path& png : {screen, badges, menu, unlockGuide}) {
        ASSERT_TRUE(fs::exists(png)) << png;
        EXPECT_GT(fs::file_size(png), 1000U) << png;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyScreenshots,
                         ::testing::Values(engine::Language::English, engine::Language::Korean,
                                           engine::Language::Japanese),
                         [](const auto& info) { return std::string(engine::LanguageName(info.param)); });

}  // namespace
}  // namespace bunstack::lobby_test
