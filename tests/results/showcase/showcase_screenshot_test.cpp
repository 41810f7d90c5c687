// Pictures of the showcase in every language, drawn by the real SDL
// renderer off screen: a playback under way, a tall burger scrolled down,
// the skip guide, the replay end panel and the naming panel with a Korean
// title. BUNSTACK_SHOTS names the folder to keep them in; else the test's own.

#include "core/gm.hpp"
#include "core/instance_registry.hpp"
#include "core/scene_manager.hpp"
#include "data/user_data.hpp"
#include "engine/input.hpp"
#include "engine/localization_language.hpp"
#include "engine/node.hpp"
#include "engine/runtime.hpp"
#include "engine/world.hpp"
#include "menus/ui_popup.hpp"
#include "results/myburger_end.hpp"
#include "results/scene_make_complete.hpp"
#include "support/sdl_game_runtime.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace bunstack::showcase_test {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPastLoadingFrames = 180;

fs::path ShotDir() {
    if (const char* env = std::getenv("BUNSTACK_SHOTS"); env && *env) return env;
    return test::TestTempDir() / "shots";
}

Burger Layers(int count) {
    Burger burger;
    constexpr FOOD_TYPE kFillings[] = {FOOD_TYPE::Meat, FOOD_TYPE::Cheese, FOOD_TYPE::Vegetable,
                                       FOOD_TYPE::Sauce};
    burger.emplace_back(FOOD_TYPE::Bottom, 2);
    for (int k = 1; k < count - 1; ++k) burger.emplace_back(kFillings[k % 4], (k * 5) % 12);
    burger.emplace_back(FOOD_TYPE::Top, 2);
    return burger;
}

class ShowcaseScreenshots : public ::testing::TestWithParam<engine::Language> {
protected:
    void SetUp() override {
        InstanceRegistry::ResetAll();
        runtime = test::MakeHeadlessSdlGame(GetParam());
        runtime->GetWorld().LoadScene(0);
        Frames(kPastLoadingFrames);
    }
    void TearDown() override {
        runtime.reset();
        InstanceRegistry::ResetAll();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Frame(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 1); }

    fs::path Shoot(const std::string& what) {
        const fs::path dir = ShotDir();
        fs::create_directories(dir);
        const fs::path png = dir / (what + "_" + std::string(engine::LanguageName(GetParam())) + ".png");
        EXPECT_TRUE(runtime->RawRenderBackend().SaveScreenshot(png)) << png;
        shots.push_back(png);
        return png;
    }

    // A fresh showcase over the lobby, playing burger in mode.
    Scene_MakeComplete& Start(PlayMode mode, int stage, const Burger& burger) {
        SceneManager& flow = *SceneManager::instance();
        flow.UnloadScene(SceneName::MakeComplete);
        Frames(2);
        flow.LoadScene(SceneName::MakeComplete);
        Frames(2);
        Scene_MakeComplete* showcase = Scene_MakeComplete::instance();
        EXPECT_NE(showcase, nullptr);
        GM::instance()->mode = mode;
        showcase->Play(stage, static_cast<int>(burger.size()), burger, 3, {});
        return *showcase;
    }

    std::unique_ptr<engine::Runtime> runtime;
    std::vector<fs::path> shots;
};

TEST_P(ShowcaseScreenshots, TheShowcaseAndItsEndPanelsAreDrawn) {
    UserData& user = *UserData::instance();
    user.SetBestScore(10);

    Start(PlayMode::Play, 12, Layers(12));
    Seconds(2.0f + 0.5f * 7.0f);
    Shoot("showcase_playing");

    Start(PlayMode::BestBurgerView, 60, Layers(60));
    Seconds(2.0f + 0.5f * 45.0f);
    Shoot("showcase_tall");

    user.SetBestScore(1);
    Start(PlayMode::Play, 3, Layers(3));
    Seconds(2.0f + 0.5f * 3.0f + 3.0f + 4.0f);
    Shoot("showcase_skip_guide");
    UI_Popup::instance()->OnClose();

    Start(PlayMode::BestBurgerView, 10, Layers(9));
    Seconds(2.0f + 0.5f * 9.0f + 3.0f + 1.0f);
    Shoot("showcase_replay_end");

    Start(PlayMode::MakeMyBurger, 7, Layers(7));
    Seconds(2.0f + 0.5f * 7.0f + 3.0f + 0.5f);
    Shoot("showcase_custom_end");
    engine::Node* end = runtime->GetWorld().FindNode("MakeComplete/Showcase/Screen/MyburgerEnd");
    ASSERT_NE(end, nullptr);
    end->GetComponent<Myburger_End>()->OnClick_Register();
    Frames(2);
    runtime->GetInput().PushText("김치 치즈 더블 버거");
    Frames(2);
    Shoot("showcase_register");
    runtime->GetInput().PushKey(engine::KeyEvent::Enter);
    Frames(2);
    Shoot("showcase_registered");

    for (const fs::path& png : shots) {
        ASSERT_TRUE(fs::exists(png)) << png;
        EXPECT_GT(fs::file_size(png), 1000U) << png;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShowcaseScreenshots,
                         ::testing::Values(engine::Language::English, engine::Language::Korean,
                                           engine::Language::Japanese),
                         [](const auto& info) { return std::string(engine::LanguageName(info.param)); });

}  // namespace
}  // namespace bunstack::showcase_test
