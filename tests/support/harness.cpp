/*
 * Builds a runtime around test doubles and drives it by hand, one fixed frame at a time.
 * Construction fills the scene catalog but loads nothing, so a test boots a scene before it looks
 * up nodes. Input calls push an event and then step a frame, so its effects can be checked as soon
 * as they return. The instance registry outlives a single harness, which is why it is reset on
 * both sides of the runtime's life.
 */
#include "support/harness.hpp"

#include "core/instance_registry.hpp"
#include "engine/backend/null/null_render_backend.hpp"
#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/prefs_memory.hpp"
#include "engine/prefs_store.hpp"
#include "engine/random.hpp"
#include "engine/ui/widget.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace bunstack::test {

std::filesystem::path Harness::DefaultAssetsDir() {
    // A variable set to an empty string counts as unset and falls through to the built-in folder.
    if (const char* env = std::getenv("BUNSTACK_ASSETS"); env && *env) return env;
    return BUNSTACK_TEST_ASSETS_DIR;
}

Harness::Harness(const SceneRegistration& registerScenes) : Harness(registerScenes, Settings{}) {}

Harness::Harness(const SceneRegistration& registerScenes, Settings settings) {
    // Registrations left by an earlier world would point into freed memory.
    InstanceRegistry::ResetAll();
    engine::PlatformSettings platform;
    platform.assetsDir = settings.assetsDir;
    platform.dataDir = TestTempDir() / "harness-data";
    platform.developmentBuild = true;
    platform.recordLinksOnly = true;
    platform.systemLanguage = std::string(engine::LanguageName(settings.language));

    auto random = std::make_unique<engine::ScriptedRandom>();
    // The pointer is taken before the move below empties the unique_ptr, and it stays valid as
    // long as the runtime does. mDisk follows the same pattern.
    mRandom = random.get();

    engine::RuntimeSetup setup;
    setup.backend = engine::MakeNullBackend();
    auto disk = std::make_unique<engine::MemoryPrefsSink>();
    mDisk = disk.get();
    setup.prefs = std::make_unique<engine::PrefsStore>(std::move(disk));
    setup.random = std::move(random);
    setup.platform = std::make_unique<engine::Platform>(platform);
    setup.assetsDir = settings.assetsDir;
    setup.language = settings.language;
    mRuntime = std::make_unique<engine::Runtime>(std::move(setup));
    registerScenes(mRuntime->GetWorld().Catalog());
}

Harness::~Harness() {
    // The runtime goes first, so the reset also clears whatever its teardown leaves registered.
    mRuntime.reset();
    InstanceRegistry::ResetAll();
}

void Harness::Boot(int buildIndex) {
    World().LoadScene(buildIndex);
    StepFrames(1);
}

void Harness::Boot(std::string_view sceneName) {
    // Checked up front so that a misspelled name fails here, with the name in the message.
    if (!World().Catalog().IndexOf(sceneName))
        throw std::runtime_error("Harness::Boot: no scene named " + std::string(sceneName));
    World().LoadScene(sceneName);
    StepFrames(1);
}

void Harness::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) mRuntime->Frame(kFrameSeconds);
}

// For example, 0.51 s is 30.6 frames and runs 31, while 0 s runs none.
void Harness::StepSeconds(float seconds) {
    // The small slack keeps 1.0 s at 60 frames, not 61.
    StepFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-3f)));
}

engine::Node& Harness::Node(std::string_view path) const {
    engine::Node* node = World().FindNode(path);
    if (!node) throw std::runtime_error("Harness: no node at " + std::string(path));
    return *node;
}

engine::Vec2 Harness::CentreOf(std::string_view path) const {
    engine::Node& node = Node(path);
    if (auto* widget = node.GetComponent<engine::Widget>()) {
        engine::Vec2 corners[4];
        widget->WorldCorners(corners);
        // Corners 0 and 2 are taken as opposite ones, so their midpoint is the centre even when
        // the widget is rotated.
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    return node.WorldPosition();
}

void Harness::Pointer(engine::PointerPhase phase, engine::Vec2 at) {
    Input().PushPointer({phase, at});
    StepFrames(1);
}

void Harness::Press(std::string_view path) {
    Pointer(engine::PointerPhase::Down, CentreOf(path));
}

void Harness::Release(std::string_view path) {
    Pointer(engine::PointerPhase::Up, CentreOf(path));
}

void Harness::Tap(std::string_view path) {
    // Looked up once, before the press, so the release lands on the same point even if the press
    // moves or removes the node. Press followed by Release looks it up twice.
    const engine::Vec2 at = CentreOf(path);
    Pointer(engine::PointerPhase::Down, at);
    Pointer(engine::PointerPhase::Up, at);
}

void Harness::TapAt(engine::Vec2 canvasPoint) {
    Pointer(engine::PointerPhase::Down, canvasPoint);
    Pointer(engine::PointerPhase::Up, canvasPoint);
}

void Harness::Drag(std::string_view path, engine::Vec2 delta, int frames) {
    const engine::Vec2 from = CentreOf(path);
    // At least one move is sent, which also keeps the division below away from zero.
    const int steps = frames < 1 ? 1 : frames;
    Pointer(engine::PointerPhase::Down, from);
    // A delta of 100 over 4 steps moves to 25, 50, 75 and 100. With the press and the release that
    // takes 6 frames.
    for (int i = 1; i <= steps; ++i)
        Pointer(engine::PointerPhase::Move,
                from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
    Pointer(engine::PointerPhase::Up, from + delta);
}

void Harness::BackKey() {
    Input().PushKey(engine::KeyEvent::Back);
    StepFrames(1);
}

engine::NullRenderBackend& Harness::Drawn() const {
    // The reference cast throws std::bad_cast for another backend; it holds because the
    // constructor installs the null one.
    return dynamic_cast<engine::NullRenderBackend&>(mRuntime->RawRenderBackend());
}

}  // namespace bunstack::test
