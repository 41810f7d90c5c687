// Pictures of the character screen in every language, drawn by the real SDL
// renderer off screen: an owned and a locked character, the summon question,
// the portal show under way, the new friend and the result message. A look at them catches what the
// null backend cannot: overlapping art, clipped captions, missing glyphs.
// BUNSTACK_SHOTS names the folder to keep them in; else the test's own.

#include "characters/scene_character.hpp"
#include "core/instance_registry.hpp"
#include "core/scene_manager.hpp"
#include "data/hard_data.hpp"
#include "data/user_data.hpp"
#include "engine/localization_language.hpp"
#include "engine/runtime.hpp"
#include "engine/world.hpp"
#include "menus/ui_popup.hpp"
#include "support/harness.hpp"
#include "support/sdl_game_runtime.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bunstack::character_test {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPastLoadingFrames = 180;
constexpr int kTypedOutFrames = 150;

fs::path ShotDir() {
    if (const char* env = std::getenv("BUNSTACK_SHOTS"); env && *env) return env;
    return test::TestTempDir() / "shots";
}

class CharacterScreenshots : public ::testing::TestWithParam<engine::Language> {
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
        shots.push_back(png);
    }

    std::unique_ptr<engine::Runtime> runtime;
    std::vector<fs::path> shots;
};

TEST_P(CharacterScreenshots, TheRosterAndTheSummonShowAreDrawn) {
    runtime->GetWorld().LoadScene(0);
    Frames(kPastLoadingFrames);
    // A player with a few friends and enough coins for a summon, never
    // having played the one just selected, so its badge shows.
    UserData& user = *UserData::instance();
    user.SetChUnlock(1);
    user.SetChUnlock(2);
    user.SetNowCharacter(2);
    user.SetCoin(HardData::gotchaCoin() * 2 + 50);
    SceneManager::instance()->LoadMenu(SceneName::Character);
    Frames(30);
    Scene_Character* roster = Scene_Character::instance();
    ASSERT_NE(roster, nullptr);
    Shoot("character_owned");

    roster->OnClick_Right();
    Frames(30);
    Shoot("character_locked");

    roster->OnClick_Portal();
    Frames(kTypedOutFrames);
    Shoot("character_summon_question");

    UI_Popup::instance()->OnClick_OpenWithOkButton();
    Seconds(2.0f);
    Shoot("character_summon_show");

    Seconds(4.0f);  // the flash has gone, the new friend pops up
    Shoot("character_summon_reveal");

    Seconds(1.2f);
    ASSERT_FALSE(roster->IsNowSummon());
    Frames(kTypedOutFrames);
    Shoot("character_summon_result");

    for (const fs::path& png : shots) EXPECT_GT(fs::file_size(png), 1000U) << png;
}

INSTANTIATE_TEST_SUITE_P(Languages, CharacterScreenshots,
                         ::testing::Values(engine::Language::English, engine::Language::Korean,
                                           engine::Language::Japanese),
                         [](const auto& info) { return std::string(engine::LanguageName(info.param)); });

}  // namespace
}  // namespace bunstack::character_test
