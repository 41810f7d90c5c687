#pragma once

#include "engine/localization_language.hpp"
#include "engine/runtime.hpp"
#include "startup/game_scenes.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bunstack::test {

inline constexpr std::array<engine::Language, 3> kEveryLanguage{
    engine::Language::English, engine::Language::Korean, engine::Language::Japanese};

// Names a test of one language after it: ".../Korean".
std::string LanguageName(const ::testing::TestParamInfo<engine::Language>& info);

// Pictures of a screen in the language a test is given, drawn by the real SDL
// renderer off screen, so a look at them catches what the null backend cannot:
// overlapping art, clipped captions, missing glyphs. BUNSTACK_SHOTS names the
// folder to keep them in (else the test's own); each is <what>_<Language>.png.
class ScreenshotTest : public ::testing::TestWithParam<engine::Language> {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int kPastLoadingFrames = 180;

    void SetUp() override;
    void TearDown() override;

    // What the boot scene gets as advert network and game services: none by default.
    virtual GameScenes::BootServices BootServices() { return {}; }

    // Boots the game and runs past the loading screen into the lobby.
    void BootToLobby();
    void Frames(int count);
    void Seconds(float seconds);
    // Saves the current frame; the picture must exist and hold a real image.
    std::filesystem::path Shoot(const std::string& what);

    static std::filesystem::path ShotDir();

    std::unique_ptr<engine::Runtime> runtime;
    std::vector<std::filesystem::path> shots;
};

}  // namespace bunstack::test
