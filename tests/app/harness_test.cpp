/*
 * Checks the test harness itself by booting a tiny scene whose button logs what reaches it. The
 * fixture boots that scene before each test; the tests then drive it by node path or by time and
 * read the outcome from the button's log, the world's frame counter or the service doubles. Input
 * enters through the harness and comes out in engine callbacks, so a test covers the whole route
 * between them.
 */
#include "support/harness.hpp"

#include "engine/input.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/sprite.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace bunstack {
namespace {

// Records what the pointer and the back key did to it, frame by frame.
class Probe : public engine::Component, public engine::PointerHandler {
public:
    std::vector<std::string> events;
    engine::Vec2 dragged;
    int backFrames = 0;
    void OnPress(bool down) override { events.push_back(down ? "down" : "up"); }
    void OnClick() override { events.push_back("click"); }
    void OnDrag(engine::Vec2 delta) override {
        dragged = dragged + delta;
        // A run of drag callbacks collapses into one entry, so the expected log does not depend on
        // how many moves the drag was split into. The sum above still takes in every delta.
        if (events.empty() || events.back() != "drag") events.push_back("drag");
    }

protected:
    void Update(float) override {
        if (GetWorld().GetServices().GetInput().BackKeyReleased()) ++backFrames;
    }
};

void RegisterProbeScenes(engine::SceneCatalog& catalog) {
    catalog.Register("Boot", [](engine::Scene&) {});
    catalog.Register("Probe", [](engine::Scene& scene) {
        engine::Node& panel = scene.Root().AddChild("Panel");
        panel.position = {200.0f, -300.0f, 0.0f};
        engine::Node& button = panel.AddChild("Button");
        button.position = {50.0f, 0.0f, 0.0f};
        auto& sprite = button.AddComponent<engine::Sprite>();
        sprite.SetSize({80, 40});
        sprite.pivot = {0.0f, 0.0f};  // centre is off the node's position
        sprite.raycastTarget = true;
        button.AddComponent<Probe>();
    });
}

class HarnessTest : public ::testing::Test {
protected:
    void SetUp() override { h.Boot("Probe"); }
    // Looks the component up on each call, so no pointer is kept across a scene load. The
    // dereference needs the Probe scene to be loaded.
    Probe& probe() { return *h.Find<Probe>(); }
    test::Harness h{RegisterProbeScenes, test::Harness::Settings{.assetsDir = {}}};
};

TEST_F(HarnessTest, TapPressesAndReleasesAtTheWidgetCentre) {
    // Panel (200, -300) plus button (50, 0) is (250, -300). With the pivot in the corner, half of
    // the 80 by 40 size adds (40, 20), which gives (290, -280).
    EXPECT_EQ(h.CentreOf("Probe/Panel/Button"), (engine::Vec2{290.0f, -280.0f}));
    h.Tap("Probe/Panel/Button");
    EXPECT_EQ(probe().events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(HarnessTest, DragMovesByTheDeltaAndIsNoClick) {
    h.Drag("Probe/Panel/Button", {0.0f, 120.0f}, 6);
    EXPECT_EQ(probe().events, (std::vector<std::string>{"down", "drag", "up"}));
    // The total is a sum of float deltas, so it is compared with a small tolerance.
    EXPECT_NEAR(probe().dragged.y, 120.0f, 1e-3f);
}

TEST_F(HarnessTest, PressAndReleaseAreSeparateSteps) {
    const auto frame = h.World().FrameCount();
    h.Press("Probe/Panel/Button");
    EXPECT_EQ(probe().events, std::vector<std::string>{"down"});
    h.Release("Probe/Panel/Button");
    // One frame for the press and one for the release.
    EXPECT_EQ(h.World().FrameCount(), frame + 2);
}

TEST_F(HarnessTest, BackKeyIsSeenForExactlyOneFrame) {
    h.BackKey();
    h.StepFrames(3);
    // The count covers the frames after the key as well: a release that stayed set would be
    // counted again in the three extra frames.
    EXPECT_EQ(probe().backFrames, 1);
}

TEST_F(HarnessTest, StepSecondsRunsWholeSixtiethFrames) {
    const auto frame = h.World().FrameCount();
    h.StepSeconds(1.0f);
    EXPECT_EQ(h.World().FrameCount(), frame + 60);
    // 0.01 s is only 0.6 of a frame, yet one whole frame runs.
    h.StepSeconds(0.01f);
    EXPECT_EQ(h.World().FrameCount(), frame + 61);
}

TEST_F(HarnessTest, MissingNodesAndScenesAreNamed) {
    try {
        h.Tap("Probe/Panel/Nope");
        // Reached only if Tap did not throw.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Probe/Panel/Nope"), std::string::npos);
    }
    EXPECT_THROW(h.Boot("Lobby"), std::runtime_error);
}

TEST_F(HarnessTest, DoublesAreTheOnesTheWorldUses) {
    h.Random().QueueInt(3);
    // The queued 3 comes back from the world's own generator, so both sides share one object.
    EXPECT_EQ(h.World().GetServices().GetRandom().Range(0, 10), 3);
    h.World().GetServices().GetPrefs().SetInt("k", 5);
    EXPECT_EQ(h.Prefs().GetInt("k"), 5);
    EXPECT_TRUE(h.Platform().OpenLink("https://example.com/"));
    EXPECT_EQ(h.Platform().OpenedLinks().size(), 1u);  // recorded, never opened
}

}  // namespace
}  // namespace bunstack
