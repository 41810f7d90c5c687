/*
 * Follows scenes from registration through loading, lookup, persistence and unloading. Load and
 * unload calls only file a request; the frame loop carries it out, so most tests make a request,
 * run a frame and then look at the scene list, the journal and the names passed to the unload
 * callback. A persistent scene stands ahead of the loaded ones and survives single loads. The
 * closing parameterised test covers how a tick's time step is clamped.
 */
#include "world_fixture.hpp"

#include <memory>
#include <stdexcept>

namespace engine::test {
namespace {

// Records in which frames a scene's probe saw Update.
class SceneFlow : public WorldTest {
protected:
    void SetUp() override {
        // The order of this list matters, since tests below expect the build indexes 0 to 3 that
        // follow from it.
        for (const char* name : {"Boot", "Main", "Play", "Overlay"}) {
            // Copying name is enough for the later call: it points to a string literal, which
            // outlives the loop.
            world.Catalog().Register(name, [this, name](Scene& s) {
                s.Root().AddChild("Probe").AddComponent<Probe>(journal, name);
            });
        }
        world.OnSceneUnloaded([this](const std::string& name) { unloaded.push_back(name); });
    }

    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (const Scene* scene : world.LoadedScenes()) names.push_back(scene->Name());
        return names;
    }

    std::vector<std::string> unloaded;
};

TEST_F(SceneFlow, CatalogGivesBuildIndexesInRegistrationOrder) {
    EXPECT_EQ(world.Catalog().IndexOf("Boot"), 0);
    EXPECT_EQ(world.Catalog().IndexOf("Overlay"), 3);
    EXPECT_EQ(world.Catalog().NameOf(1), "Main");
    EXPECT_FALSE(world.Catalog().IndexOf("Nowhere"));
    // Four names take indexes 0 to 3, so 4 is the first one out of range.
    EXPECT_THROW(world.Catalog().NameOf(4), std::out_of_range);
    EXPECT_THROW(world.Catalog().Register("Main", [](Scene&) {}), std::invalid_argument);
    // A bad name or index throws at the call itself, without waiting for the frame that would do
    // the loading.
    EXPECT_THROW(world.LoadScene("Nowhere"), std::invalid_argument);
    EXPECT_THROW(world.LoadScene(-1), std::out_of_range);
}

TEST_F(SceneFlow, SceneRequestedInAFrameExistsFromTheNextFrame) {
    Probe& main = ProbeScene("Extra", "X");
    main.onUpdate = [&](float) {
        // ProbeScene has already used frame 1. The frame check keeps this hook from asking again
        // in later frames.
        if (world.FrameCount() == 2) world.LoadScene("Play", LoadMode::Additive);
    };
    Frames(1);  // frame 2 asks
    EXPECT_EQ(world.FindScene("Play"), nullptr);
    Frames(1);  // frame 3 has it, already started and updated
    ASSERT_NE(world.FindScene("Play"), nullptr);
    EXPECT_EQ(world.FindScene("Play")->BuildIndex(), 2);
    EXPECT_EQ(world.FindNode("Play/Probe")->GetComponent<Probe>()->updates, 1);
}

TEST_F(SceneFlow, UnloadedSceneIsGoneAtTheEndOfTheFrameAfterTheRequest) {
    world.LoadScene("Main", LoadMode::Additive);
    world.LoadScene("Overlay", LoadMode::Additive);
    Frames(1);
    Probe& overlay = *world.FindNode("Overlay/Probe")->GetComponent<Probe>();
    Ref<Probe> ref(overlay);
    Probe& main = *world.FindNode("Main/Probe")->GetComponent<Probe>();
    main.onUpdate = [&](float) {
        // The request comes from inside an Update, while the frame is still under way. Overlay,
        // loaded after Main, still gets its own Update in that frame.
        if (world.FrameCount() == 2) world.UnloadScene("Overlay");
    };

    Frames(1);  // frame 2: requested
    ASSERT_NE(world.FindScene("Overlay"), nullptr);
    EXPECT_TRUE(world.FindScene("Overlay")->IsUnloading());
    // Copied now because overlay dangles after the next frame. The value is 2, one Update each for
    // frames 1 and 2.
    const int updatesBefore = overlay.updates;
    journal.clear();

    Frames(1);  // frame 3: still updated, then gone in its last step
    EXPECT_FALSE(ref);
    EXPECT_EQ(updatesBefore, 2);
    EXPECT_EQ(journal, (Journal{"Main.Update", "Overlay.Update", "Overlay.OnDisable", "Overlay.OnDestroy"}));
    EXPECT_EQ(world.FindScene("Overlay"), nullptr);
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Overlay"}));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"DontDestroyOnLoad", "Main"}));
}

TEST_F(SceneFlow, UnloadOfAnUnknownOrMissingSceneIsIgnored) {
    world.LoadScene("Main", LoadMode::Additive);
    Frames(1);
    // Play is registered but not open, and Nowhere is not registered at all. Unlike LoadScene,
    // UnloadScene accepts both without throwing.
    world.UnloadScene("Play");
    world.UnloadScene("Nowhere");
    Frames(2);
    EXPECT_TRUE(unloaded.empty());
    EXPECT_NE(world.FindScene("Main"), nullptr);
}

TEST_F(SceneFlow, ReloadingAnOpenSceneKeepsTheOldOneUntilItsUnloadEnds) {
    world.LoadScene("Play", LoadMode::Additive);
    Frames(1);
    Ref<Probe> old(world.FindNode("Play/Probe")->GetComponent<Probe>());
    // Both requests are pending together. One frame later the old probe is gone and the name finds
    // the new scene, with a single unload reported.
    world.UnloadScene("Play");
    world.LoadScene("Play", LoadMode::Additive);
    Frames(1);
    EXPECT_FALSE(old);
    ASSERT_NE(world.FindScene("Play"), nullptr);
    EXPECT_FALSE(world.FindScene("Play")->IsUnloading());
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Play"}));
}

TEST_F(SceneFlow, SingleLoadReplacesEverySceneButKeepsPersistentNodes) {
    // Shared: the world outlives this body and still tears the keeper down.
    auto keeperDestroyed = std::make_shared<bool>(false);
    world.Catalog().Register("Singletons", [this, keeperDestroyed](Scene& s) {
        auto& keeper = s.Root().AddChild("Keeper").AddComponent<Probe>(journal, "Keeper");
        // onAwake runs after the builder has returned, so k is bound to the component itself.
        // Awake then moves the node out of Singletons before any later load can unload that scene.
        keeper.onAwake = [this, &k = keeper] { world.DontDestroyOnLoad(k.GetNode()); };
        keeper.onDestroy = [keeperDestroyed] { *keeperDestroyed = true; };
        // Temp does not ask to be kept, so it shows what happens to an ordinary node of the same
        // scene.
        s.Root().AddChild("Temp").AddComponent<Probe>(journal, "Temp");
    });
    world.LoadScene("Singletons", LoadMode::Additive);
    world.LoadScene("Main", LoadMode::Additive);
    Frames(1);
    ASSERT_NE(world.FindNode("DontDestroyOnLoad/Keeper"), nullptr);

    world.LoadScene("Play");  // Single
    EXPECT_NE(world.FindScene("Main"), nullptr) << "takes effect next frame";
    Frames(1);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"DontDestroyOnLoad", "Play"}));
    // Scenes are reported in the order they were loaded.
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Singletons", "Main"}));
    EXPECT_NE(world.FindNode("Keeper"), nullptr);
    EXPECT_EQ(world.FindNode("Temp"), nullptr);
    EXPECT_FALSE(*keeperDestroyed);
}

TEST_F(SceneFlow, DontDestroyOnLoadTakesOnlyRootLevelNodes) {
    world.LoadScene("Main", LoadMode::Additive);
    Frames(1);
    // Deep hangs below Probe and not directly below the scene root, so the request is logged and
    // the node stays in Main.
    Node& child = world.FindNode("Main/Probe")->AddChild("Deep");
    world.DontDestroyOnLoad(child);
    EXPECT_EQ(child.GetScene(), world.FindScene("Main"));
    EXPECT_TRUE(Logged("root-level"));
}

TEST_F(SceneFlow, FindFirstWalksPersistentThenScenesInLoadOrderDepthFirst) {
    world.Catalog().Register("Deep", [this](Scene& s) {
        auto& outer = s.Root().AddChild("Outer");
        outer.AddChild("Inner").AddComponent<Probe>(journal, "Deep.Inner");
        s.Root().AddChild("Hidden").AddComponent<Probe>(journal, "Deep.Hidden");
        s.Root().Find("Hidden")->SetActive(false);
        s.Root().AddChild("Late").AddComponent<Probe>(journal, "Deep.Late");
    });
    world.LoadScene("Deep", LoadMode::Additive);
    world.LoadScene("Main", LoadMode::Additive);
    Frames(1);
    // Added last yet expected first below, because the persistent scene is walked before the
    // loaded ones.
    world.PersistentScene().Root().AddChild("Kept").AddComponent<Probe>(journal, "Kept");

    auto tags = [](const std::vector<Probe*>& probes) {
        std::vector<std::string> out;
        out.reserve(probes.size());
        for (auto* p : probes) out.push_back(p->Tag());
        return out;
    };
    EXPECT_EQ(world.FindFirst<Probe>()->Tag(), "Kept");
    EXPECT_EQ(tags(world.FindAll<Probe>()),
              (std::vector<std::string>{"Kept", "Deep.Inner", "Deep.Late", "Main"}));
    // With inactive nodes included, Hidden appears at its place in the tree, between Inner and
    // Late, and not at the end.
    EXPECT_EQ(tags(world.FindAll<Probe>(true)),
              (std::vector<std::string>{"Kept", "Deep.Inner", "Deep.Hidden", "Deep.Late", "Main"}));
}

TEST_F(SceneFlow, FindNodeTakesASceneNameOrSearchesEveryScene) {
    world.LoadScene("Main", LoadMode::Additive);
    world.LoadScene("Play", LoadMode::Additive);
    Frames(1);
    Node* play = world.FindNode("Play/Probe");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->GetScene()->Name(), "Play");
    // No scene is called Probe, so the path is tried in each scene in turn, and Main was loaded
    // before Play.
    EXPECT_EQ(world.FindNode("Probe")->GetScene()->Name(), "Main");
    // A scene name alone yields that scene's root node.
    EXPECT_EQ(world.FindNode("Play"), &world.FindScene("Play")->Root());
    EXPECT_EQ(world.FindNode("Play/Nothing"), nullptr);
    // Inside a scene, Path leaves out the root; FullPath puts the scene name in front, which is
    // the form FindNode accepts to single out one scene.
    EXPECT_EQ(play->Path(), "Probe");
    EXPECT_EQ(play->FullPath(), "Play/Probe");
}

TEST_F(SceneFlow, BuilderFailureIsLoggedAndLeavesNoScene) {
    world.Catalog().Register("Broken", [](Scene& s) {
        // Created before the throw, so the failure leaves a partly built tree that must not show
        // up as a scene.
        s.Root().AddChild("Half");
        throw std::runtime_error("missing layout");
    });
    world.LoadScene("Broken", LoadMode::Additive);
    Frames(1);
    EXPECT_EQ(world.FindScene("Broken"), nullptr);
    EXPECT_TRUE(Logged("building scene 'Broken' failed: missing layout"));
}

TEST_F(SceneFlow, BuilderFailureGoesToTheHandlerInsteadOfTheLog) {
    std::vector<World::BuildFailure> failures;
    world.SetBuildFailureHandler(
        [&failures](const World::BuildFailure& failure) { failures.push_back(failure); });
    world.Catalog().Register("Broken",
                             [](Scene&) { throw std::runtime_error("setting /key in a.json: missing"); });
    world.LoadScene("Main", LoadMode::Additive);
    Frames(1);
    // This is a single load, so Main is unloaded even though its replacement fails to build. Only
    // the persistent scene remains at the end.
    world.LoadScene("Broken");
    Frames(1);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].scene, "Broken");
    EXPECT_EQ(failures[0].reason, "setting /key in a.json: missing");
    EXPECT_TRUE(logged.empty()) << logged.front();
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"DontDestroyOnLoad"}));
}

// After one tick from a fresh clock, the step and the total time are equal, so one expected value
// serves both.
struct ClampCase {
    float dt;
    float expected;
};

class FrameClock : public WorldTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(FrameClock, DeltaTimeIsClampedAndNeverNegative) {
    world.Tick(GetParam().dt);
    EXPECT_FLOAT_EQ(world.DeltaTime(), GetParam().expected);
    EXPECT_FLOAT_EQ(world.Time(), GetParam().expected);
    // The frame counts even when its step was clamped to zero.
    EXPECT_EQ(world.FrameCount(), 1u);
}

// A 2.5 s stall is cut to 0.1 s and a negative step becomes 0; values from 0 to 0.1 pass through
// unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, FrameClock,
                         ::testing::Values(ClampCase{1.0f / 60.0f, 1.0f / 60.0f}, ClampCase{0.1f, 0.1f},
                                           ClampCase{2.5f, 0.1f}, ClampCase{-0.5f, 0.0f},
                                           ClampCase{0.0f, 0.0f}));

}  // namespace
}  // namespace engine::test
