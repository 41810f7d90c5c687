// Pictures of the falling-burger backdrop in every language, drawn by the real
// SDL renderer off screen: behind the lobby, behind the game over screen, and
// a coin and the advert token held in view with the coin text and the video
// offer. A look at them catches what the null backend cannot: burgers over
// the buttons, art off the canvas, unreadable text.
// BUNSTACK_SHOTS names the folder to keep them in; else the test's own.

#include "characters/scene_burger_drops.hpp"
#include "core/gm.hpp"
#include "core/instance_registry.hpp"
#include "core/scene_manager.hpp"
#include "data/user_data.hpp"
#include "engine/localization_language.hpp"
#include "engine/node.hpp"
#include "engine/runtime.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/world.hpp"
#include "support/harness.hpp"
#include "support/sdl_game_runtime.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace bunstack::drops_test {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPastLoadingFrames = 180;
constexpr int kTypedOutFrames = 150;

fs::path ShotDir() {
    if (const char* env = std::getenv("BUNSTACK_SHOTS"); env && *env) return env;
    return test::TestTempDir() / "shots";
}

class DropsScreenshots : public ::testing::TestWithParam<engine::Language> {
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
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    void Shoot(const std::string& what) {
        const fs::path dir = ShotDir();
        fs::create_directories(dir);
        const fs::path png = dir / (what + "_" + std::string(engine::LanguageName(GetParam())) + ".png");
        ASSERT_TRUE(runtime->RawRenderBackend().SaveScreenshot(png)) << png;
        EXPECT_GT(fs::file_size(png), 1000U) << png;
    }

    // Stops a dropped object where the picture wants it, in drop-line units.
    static void Hold(engine::Node& node, float x, float y, float turn) {
        if (auto* fall = node.GetComponent<engine::TweenPosition>()) fall->SetEnabled(false);
        node.position = {x, y, 0.0f};
        node.rotation = turn;
    }

    std::unique_ptr<engine::Runtime> runtime;
};

TEST_P(DropsScreenshots, BurgersFallBehindTheLobbyAndTheGameOverScreen) {
    runtime->GetWorld().LoadScene(0);
    Frames(kPastLoadingFrames);
    Seconds(9.0f);  // the backdrop is full of burgers
    ASSERT_NE(Scene_BurgerDrops::instance(), nullptr);
    Shoot("drops_lobby");

    GM& gm = *GM::instance();
    gm.playScore = 8;
    gm.burger = {{FOOD_TYPE::Bottom, 0}, {FOOD_TYPE::Meat, 0}, {FOOD_TYPE::Top, 0}};
    SceneManager::instance()->LoadMenu(SceneName::GameOver);
    Seconds(7.0f);
    ASSERT_NE(Scene_BurgerDrops::instance(), nullptr);
    Shoot("drops_game_over");
}

TEST_P(DropsScreenshots, ACoinAndTheTokenAreDrawnWithTheCoinTextAndTheVideoOffer) {
    runtime->GetWorld().LoadScene(0);
    Frames(kPastLoadingFrames);
    Scene_BurgerDrops& drops = *Scene_BurgerDrops::instance();
    engine::Node& coin = *drops._coinPool.at(static_cast<std::size_t>(drops.nowCoin()));
    drops.Drop_NewBurger(Scene_BurgerDrops::DROP_TYPE::Coin);
    engine::Node& token = *drops._ads;
    drops.Drop_NewBurger(Scene_BurgerDrops::DROP_TYPE::Ads);
    // In the clear band between the logo and Play, with the text of a coin
    // just tapped between them.
    Hold(coin, 100.0f, -262.0f, 12.0f);
    Hold(token, -100.0f, -268.0f, -8.0f);
    drops.CoinEffect(0.0f, -250.0f, 2);
    Frames(12);
    Shoot("drops_coin_token");

    // Tapped above the dialog, where it waits for the answer.
    Hold(token, -100.0f, -125.0f, -8.0f);
    drops.OnClick_Ads(token);
    Frames(kTypedOutFrames);
    Shoot("drops_token_offer");
}

INSTANTIATE_TEST_SUITE_P(Languages, DropsScreenshots,
                         ::testing::Values(engine::Language::English, engine::Language::Korean,
                                           engine::Language::Japanese),
                         [](const auto& info) { return std::string(engine::LanguageName(info.param)); });

}  // namespace
}  // namespace bunstack::drops_test
