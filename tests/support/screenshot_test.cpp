#include "support/screenshot_test.hpp"

#include "core/instance_registry.hpp"
#include "engine/world.hpp"
#include "support/sdl_game_runtime.hpp"
#include "support/temp_dir.hpp"

#include <cstdlib>

namespace bunstack::test {

namespace fs = std::filesystem;

std::string LanguageName(const ::testing::TestParamInfo<engine::Language>& info) {
    return std::string(engine::LanguageName(info.param));
}

void ScreenshotTest::SetUp() {
    InstanceRegistry::ResetAll();
    runtime = MakeHeadlessSdlGame(GetParam(), BootServices());
}

void ScreenshotTest::TearDown() {
    runtime.reset();
    InstanceRegistry::ResetAll();
}

void ScreenshotTest::BootToLobby() {
    runtime->GetWorld().LoadScene(0);
    Frames(kPastLoadingFrames);
}

void ScreenshotTest::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime->Frame(kFrame);
}

void ScreenshotTest::Seconds(float seconds) {
    Frames(static_cast<int>(seconds / kFrame + 0.5f));
}

fs::path ScreenshotTest::Shoot(const std::string& what) {
    const fs::path dir = ShotDir();
    fs::create_directories(dir);
    const fs::path png = dir / (what + "_" + std::string(engine::LanguageName(GetParam())) + ".png");
    EXPECT_TRUE(runtime->RawRenderBackend().SaveScreenshot(png)) << png;
    std::error_code ec;
    EXPECT_GT(fs::file_size(png, ec), 1000U) << png;
    shots.push_back(png);
    return png;
}

fs::path ScreenshotTest::ShotDir() {
    if (const char* env = std::getenv("BUNSTACK_SHOTS"); env && *env) return env;
    return TestTempDir() / "shots";
}

}  // namespace bunstack::test
