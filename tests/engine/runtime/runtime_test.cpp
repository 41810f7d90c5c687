/*
 * Runs a whole Runtime on null backends, one Frame call at a time. Input is queued on the event
 * source beforehand, and the next Frame hands it on, updates the world and draws, unless the
 * window is hidden. Frame's result tells whether to go on. Tests with asset files write them
 * before the Runtime is constructed, because it loads its text table and atlases in its
 * constructor.
 */
#include "engine/runtime.hpp"

#include "engine/audio.hpp"
#include "engine/backend/null/null_event_source.hpp"
#include "engine/backend/null/null_render_backend.hpp"
#include "engine/input.hpp"
#include "engine/localization.hpp"
#include "engine/node.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "engine/render/atlases.hpp"
#include "engine/services/log_capture.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives every test a complete setup with memory prefs and a fixed random seed, so runs don't
// affect each other and repeat exactly.
RuntimeSetup NullSetup(fs::path assets = {}, std::optional<std::string> systemLanguage = "English") {
    PlatformSettings platform;
    // A copy, since the path is needed again below, where it is moved into the setup.
    platform.assetsDir = assets;
    platform.recordLinksOnly = true;
    platform.systemLanguage = std::move(systemLanguage);
    RuntimeSetup setup;
    setup.backend = MakeNullBackend();
    setup.prefs = MakeMemoryPrefs();
    setup.random = MakeSeededRandom(7);
    setup.platform = std::make_unique<Platform>(platform);
    setup.assetsDir = std::move(assets);
    return setup;
}

// The cast to a reference throws if the runtime holds another kind of event source, so a wrong
// setup fails here at once.
NullEventSource& Events(Runtime& r) {
    return dynamic_cast<NullEventSource&>(r.GetEventSource());
}

// A touchable square that counts what reaches it.
class Counter : public Component, public PointerHandler {
public:
    int presses = 0;
    int clicks = 0;
    // The world's frame number at the latest press, which lets a test see in which frame the event
    // arrived.
    std::uint64_t pressFrame = 0;
    // Called for the release as well, which must not count as a press.
    void OnPress(bool down) override {
        if (!down) return;
        ++presses;
        pressFrame = GetWorld().FrameCount();
    }
    void OnClick() override { ++clicks; }
};

void BuildButtonScene(Scene& scene) {
    Node& node = scene.Root().AddChild("Button");
    auto& sprite = node.AddComponent<Sprite>();
    sprite.SetSize({100, 100});
    // Lets pointer events find the square. The touches at (10, 10) fall within its 100 x 100 area.
    sprite.raycastTarget = true;
    node.AddComponent<Counter>();
}

TEST(Runtime, PointerEventsFromTheBackendReachWidgetsInTheSameFrame) {
    Runtime runtime(NullSetup());
    runtime.GetWorld().Catalog().Register("Buttons", BuildButtonScene);
    runtime.GetWorld().LoadScene(0);
    ASSERT_TRUE(runtime.Frame(1.0f / 60.0f));
    auto* counter = runtime.GetWorld().FindFirst<Counter>();
    ASSERT_NE(counter, nullptr);

    Events(runtime).QueuePointer({PointerPhase::Down, {10, 10}});
    runtime.Frame(1.0f / 60.0f);
    EXPECT_EQ(counter->presses, 1);
    // Equal only if the press was delivered during the Frame call that took it from the queue, not
    // one frame later.
    EXPECT_EQ(counter->pressFrame, runtime.GetWorld().FrameCount());
    Events(runtime).QueuePointer({PointerPhase::Up, {10, 10}});
    runtime.Frame(1.0f / 60.0f);
    // A click takes a press and a release on the same widget, so it is counted after the second
    // event.
    EXPECT_EQ(counter->clicks, 1);
}

TEST(Runtime, EveryFrameIsDrawnThroughTheBackend) {
    Runtime runtime(NullSetup());
    runtime.GetWorld().Catalog().Register("Buttons", BuildButtonScene);
    runtime.GetWorld().LoadScene(0);
    for (int i = 0; i < 3; ++i) runtime.Frame(1.0f / 60.0f);
    auto& drawn = dynamic_cast<NullRenderBackend&>(runtime.RawRenderBackend());
    EXPECT_EQ(drawn.FramesPresented(), 3u);
    // QuadCount covers the latest frame alone: one sprite gives 1, not 3, after three frames.
    EXPECT_EQ(drawn.QuadCount(), 1u);
    EXPECT_GE(runtime.LastFrameTimes().renderMicros, 0.0);
    EXPECT_GE(runtime.LastFrameTimes().updateMicros, 0.0);
}

// Hiding the window skips drawing altogether: no frame is begun or presented, while input and
// world time carry on.
TEST(Runtime, AHiddenWindowDrawsNothingWhileTheGameGoesOn) {
    Runtime runtime(NullSetup());
    runtime.GetWorld().Catalog().Register("Buttons", BuildButtonScene);
    runtime.GetWorld().LoadScene(0);
    runtime.Frame(1.0f / 60.0f);
    auto& drawn = dynamic_cast<NullRenderBackend&>(runtime.RawRenderBackend());
    ASSERT_EQ(drawn.FramesPresented(), 1u);

    Events(runtime).SetWindowVisible(false);
    auto* counter = runtime.GetWorld().FindFirst<Counter>();
    Events(runtime).QueuePointer({PointerPhase::Down, {10, 10}});
    // Each step of 0.25 s is longer than the world accepts and is cut to kMaxFrameSeconds, which
    // is why the expected time below adds three of those to the first frame.
    for (int i = 0; i < 3; ++i) runtime.Frame(0.25f);
    EXPECT_FALSE(runtime.LastFrameDrawn());
    EXPECT_EQ(drawn.FramesPresented(), 1u);
    EXPECT_FALSE(drawn.InFrame());
    // Exactly zero, so the time of the last drawn frame is not reported again.
    EXPECT_EQ(runtime.LastFrameTimes().renderMicros, 0.0);
    // The world still ticks, with its frames clamped as after any stall.
    EXPECT_EQ(counter->presses, 1);
    EXPECT_FLOAT_EQ(runtime.GetWorld().Time(), 1.0f / 60.0f + 3 * World::kMaxFrameSeconds);

    Events(runtime).SetWindowVisible(true);
    runtime.Frame(1.0f / 60.0f);
    EXPECT_TRUE(runtime.LastFrameDrawn());
    EXPECT_EQ(drawn.FramesPresented(), 2u);
    EXPECT_EQ(drawn.QuadCount(), 1u);
}

// Either cause ends the loop by itself, so each gets its own Runtime. Both take effect in the very
// next Frame call, and a quit counts even before the first one.
TEST(Runtime, FrameReportsTheEndWhenTheWindowClosesOrTheGameQuits) {
    {
        Runtime runtime(NullSetup());
        EXPECT_TRUE(runtime.Frame(0.016f));
        Events(runtime).RequestClose();
        EXPECT_FALSE(runtime.Frame(0.016f));
    }
    {
        Runtime runtime(NullSetup());
        runtime.GetPlatform().Quit();
        EXPECT_FALSE(runtime.Frame(0.016f));
    }
}

TEST(Runtime, AudioLoadsAdvanceOncePerFrame) {
    // The folder doesn't exist, so both loads fail. IsDone is true for a failed load too, which is
    // enough to see one request finish per frame, in the order asked.
    Runtime runtime(NullSetup(bunstack::test::FreshTempDir() / "no-such-assets"));
    ClipRequest first = runtime.GetAudio().LoadClipAsync("a.wav");
    ClipRequest second = runtime.GetAudio().LoadClipAsync("b.wav");
    EXPECT_EQ(first.State(), ClipState::Pending);
    runtime.Frame(0.016f);
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(second.State(), ClipState::Pending);
    runtime.Frame(0.016f);
    EXPECT_TRUE(second.IsDone());
}

TEST(Runtime, TextInputFollowsTheFocusedField) {
    Runtime runtime(NullSetup());
    runtime.GetWorld().Catalog().Register(
        "Field", [](Scene& scene) { scene.Root().AddChild("Title").AddComponent<InputField>(); });
    runtime.GetWorld().LoadScene(0);
    runtime.Frame(0.016f);
    auto* field = runtime.GetWorld().FindFirst<InputField>();
    ASSERT_NE(field, nullptr);

    // The focus change alone does nothing to the event source; text input is switched on or off
    // when the next frame runs.
    runtime.GetInput().SetFocus(field);
    runtime.Frame(0.016f);
    EXPECT_TRUE(Events(runtime).TextInputActive());
    runtime.GetInput().SetFocus(nullptr);
    runtime.Frame(0.016f);
    EXPECT_FALSE(Events(runtime).TextInputActive());
}

// Gives each test a fresh asset folder with an empty text subfolder. Files must be in place before
// a Runtime is built on it.
class RuntimeAssets : public ::testing::Test {
protected:
    void SetUp() override {
        dir = bunstack::test::FreshTempDir();
        fs::create_directories(dir / "text");
    }
    void WriteTable(const std::string& csv) { std::ofstream(dir / "text" / "localization.csv") << csv; }
    fs::path dir;
};

// An explicit language wins over the system's. Without one the system language is used, and one
// the table has no column for, such as French, falls back to English.
TEST_F(RuntimeAssets, TextTableIsLoadedAndTheLanguageChosen) {
    WriteTable("key,English,Korean,Japanese\nHello,Hello,Annyeong,Konnichiwa\n");
    struct Case {
        std::optional<Language> asked;
        std::optional<std::string> system;
        std::string expected;
    };
    for (const Case& c :
         {Case{Language::Korean, "Japanese", "Annyeong"}, Case{std::nullopt, "Japanese", "Konnichiwa"},
          Case{std::nullopt, "French", "Hello"}}) {
        RuntimeSetup setup = NullSetup(dir, c.system);
        setup.language = c.asked;
        Runtime runtime(std::move(setup));
        EXPECT_EQ(runtime.GetLocalization().Get("Hello"), c.expected) << c.system.value_or("-");
    }
}

TEST_F(RuntimeAssets, DamagedFilesAreNamedAndTheRestStillLoads) {
    // The quote that opens the row's first field is never closed, so the table is rejected.
    WriteTable("key,English,Korean,Japanese\n\"Hello,unterminated\n");
    const fs::path atlases = dir / "atlases";
    fs::create_directories(atlases);
    const fs::path shipped = bunstack::test::Harness::DefaultAssetsDir() / "atlases";
    fs::copy_file(shipped / "character_0.json", atlases / "character_0.json");
    fs::copy_file(shipped / "character_0.png", atlases / "character_0.png");
    std::ofstream(atlases / "ui.json") << "{broken";

    // Must exist before the Runtime, since the messages are logged while its constructor loads the
    // files.
    bunstack_test::LogCapture log;
    Runtime runtime(NullSetup(dir));
    EXPECT_EQ(log.CountContaining("localization.csv"), 1u);
    EXPECT_EQ(log.CountContaining("ui.json"), 1u);
    EXPECT_TRUE(runtime.GetAtlases().Has("character_0"));
    EXPECT_FALSE(runtime.GetAtlases().Has("ui"));
    EXPECT_EQ(runtime.GetLocalization().Get("Hello"), "Hello");  // keys stand in for texts
}

// An absent asset folder is no error: the constructor succeeds, there are no atlases, and a text
// lookup returns its key.
TEST_F(RuntimeAssets, MissingFoldersLoadNothing) {
    Runtime runtime(NullSetup(dir / "elsewhere"));
    EXPECT_TRUE(runtime.GetAtlases().Names().empty());
    EXPECT_EQ(runtime.GetLocalization().Get("Hello"), "Hello");
}

// Prefs is a required part. The constructor throws rather than leaving a null pointer to be met
// later.
TEST(Runtime, RefusesAnIncompleteSetup) {
    RuntimeSetup setup = NullSetup();
    setup.prefs.reset();
    EXPECT_THROW(Runtime{std::move(setup)}, std::invalid_argument);
}

}  // namespace
}  // namespace engine
