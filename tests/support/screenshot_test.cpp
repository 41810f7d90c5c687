/*
 * Runs a headless SDL game in one language per test, saves frames of it as pictures and fails the
 * test for labels that cannot be read. SetUp builds the runtime without loading a scene, so
 * BootToLobby has to come before stepping frames and shooting. Each Shoot also checks the labels
 * of the world as it stands at that moment.
 */
#include "support/screenshot_test.hpp"

#include "core/instance_registry.hpp"
#include "engine/backend/sdl/sdl_render_backend.hpp"
#include "engine/world.hpp"
#include "support/label_floors.hpp"
#include "support/sdl_game_runtime.hpp"
#include "support/temp_dir.hpp"

#include <cstdlib>
#include <fstream>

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
    // The game goes before the registry is cleared, the reverse of SetUp.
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
    // Adding 0.5 rounds to the nearest frame, so 1.5 s gives 90 frames even if the division lands
    // just under 90.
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
    ExpectReadableLabels(png);
    return png;
}

void ScreenshotTest::ExpectReadableLabels(const fs::path& png) {
    auto& backend = dynamic_cast<engine::SdlRenderBackend&>(runtime->RawRenderBackend());
    const std::vector<LabelFault> faults = UnreadableLabels(runtime->GetWorld(), backend);
    // Beside the picture, for the tour to show; none leaves no file.
    fs::path list = png;
    list.replace_extension(".labels.txt");
    std::error_code ec;
    // A list from an earlier run into the same folder would otherwise outlive its faults.
    fs::remove(list, ec);
    if (faults.empty()) return;
    std::ofstream out(list);
    for (const LabelFault& fault : faults) {
        out << '"' << fault.text << "\": " << fault.problem << '\n';
        ADD_FAILURE() << png.stem().string() << ": \"" << fault.text << "\": " << fault.problem;
    }
}

fs::path ScreenshotTest::ShotDir() {
    // An empty variable counts as unset.
    if (const char* env = std::getenv("BUNSTACK_SHOTS"); env && *env) return env;
    return TestTempDir() / "shots";
}

}  // namespace bunstack::test
