#include "data/hard_data.hpp"
#include "engine/ref.hpp"
#include "flow/destroy_self.hpp"
#include "flow/flow_fixture.hpp"
#include "flow/gm.hpp"

namespace bunstack::flow_test {
namespace {

// The flow pointed at stand-in screens: Main -> menu A, Play -> menu B,
// MakeComplete -> the overlay; GameOver left out.
class SceneFlowTest : public FlowTest {
protected:
    // Boots first because Flow() dereferences the instance the boot creates. Clearing the list
    // then leaves empty the entries not set here, which the test of empty entries relies on.
    void SetUp() override {
        BootGame();
        SceneManager& flow = Flow();
        flow.sceneList = {};
        Entry(SceneName::Main) = kMenuA;
        Entry(SceneName::Play) = kMenuB;
        Entry(SceneName::MakeComplete) = kOverlay;
    }

    // Returns a reference into the live list, so assigning to it redirects that screen from the
    // next request on.
    std::string& Entry(SceneName name) { return Flow().sceneList[static_cast<std::size_t>(ToInt(name))]; }

    // Null when the scene is not loaded; the node name is the one BuildStandIn gives its only
    // child.
    StandInScreen* ScreenOf(std::string_view sceneName) {
        engine::Node* node = H().World().FindNode(std::string(sceneName) + "/Screen");
        return node ? node->GetComponent<StandInScreen>() : nullptr;
    }
};

TEST_F(SceneFlowTest, LoadMenuReplacesTheOpenMenu) {
    Flow().LoadMenu(SceneName::Main);
    H().StepFrames(2);
    ASSERT_TRUE(IsLoaded(kMenuA));

    Flow().LoadMenu(SceneName::Play);
    EXPECT_EQ(Flow().NowMenu(), SceneName::Play);  // at once, while the scene still loads
    H().StepFrames(1);
    EXPECT_TRUE(IsLoaded(kMenuB));
    // The new menu is up after one frame, but the old one is only sure to be gone after a second,
    // so its absence is checked here.
    H().StepFrames(1);
    EXPECT_FALSE(IsLoaded(kMenuA));
    EXPECT_EQ(CountScenes(kMenuA), 0);
    EXPECT_TRUE(IsLoaded(kMenuB));
}

TEST_F(SceneFlowTest, LoadMenuOfTheOpenMenuLoadsAFreshOne) {
    Flow().LoadMenu(SceneName::Play);
    H().StepFrames(2);
    // A Ref turns false when its object is destroyed, which lets the test ask about the old screen
    // after the reload. A raw pointer would dangle.
    const engine::Ref<StandInScreen> before = ScreenOf(kMenuB);
    ASSERT_TRUE(before);

    Flow().LoadMenu(SceneName::Play);
    EXPECT_TRUE(before);  // still there until the next frame
    H().StepFrames(1);
    // Old and new scene share one name, so IsLoaded could not tell them apart. A count of one
    // together with the dead reference shows a replacement.
    EXPECT_EQ(CountScenes(kMenuB), 1);
    EXPECT_FALSE(before);
    EXPECT_NE(ScreenOf(kMenuB), nullptr);
    EXPECT_EQ(Flow().NowMenu(), SceneName::Play);
}

TEST_F(SceneFlowTest, AnOverlayLeavesTheOpenMenuAndOutlivesTheNextLoadMenu) {
    Flow().LoadMenu(SceneName::Main);
    H().StepFrames(2);
    Flow().LoadScene(SceneName::MakeComplete);
    H().StepFrames(1);
    EXPECT_TRUE(IsLoaded(kOverlay));
    // LoadScene does not touch the recorded menu, so the LoadMenu below knows to close menu A and
    // leaves the overlay alone.
    EXPECT_EQ(Flow().NowMenu(), SceneName::Main);

    Flow().LoadMenu(SceneName::Play);
    H().StepFrames(3);
    EXPECT_FALSE(IsLoaded(kMenuA));
    EXPECT_TRUE(IsLoaded(kMenuB));
    EXPECT_TRUE(IsLoaded(kOverlay));

    Flow().UnloadScene(SceneName::MakeComplete);
    H().StepFrames(2);
    EXPECT_FALSE(IsLoaded(kOverlay));
    EXPECT_TRUE(IsLoaded(kMenuB));
}

TEST_F(SceneFlowTest, EmptyEntriesAreSkippedByEveryOperation) {
    Flow().LoadMenu(SceneName::Main);
    H().StepFrames(2);
    const std::size_t scenes = H().World().LoadedScenes().size();

    Flow().LoadMenu(SceneName::GameOver);
    Flow().LoadScene(SceneName::BurgerDrops);
    Flow().UnloadScene(SceneName::Character);
    H().StepFrames(2);
    EXPECT_EQ(Flow().NowMenu(), SceneName::Main);  // the open menu was not unloaded either
    EXPECT_TRUE(IsLoaded(kMenuA));
    // The total also catches a scene that was loaded or dropped under a name the other checks do
    // not ask for.
    EXPECT_EQ(H().World().LoadedScenes().size(), scenes);
}

TEST_F(SceneFlowTest, SetNowMenuRecordsWithoutLoading) {
    Flow().LoadMenu(SceneName::Main);
    H().StepFrames(2);

    Flow().SetNowMenu(SceneName::Play, false);
    H().StepFrames(2);
    EXPECT_EQ(Flow().NowMenu(), SceneName::Play);
    EXPECT_TRUE(IsLoaded(kMenuA));
    EXPECT_FALSE(IsLoaded(kMenuB));

    // Puts the record back to Main, whose scene is still loaded. The next call then finds Main as
    // the previous menu and, with true, unloads that entry's scene, menu A.
    Flow().SetNowMenu(SceneName::Main, false);
    Flow().SetNowMenu(SceneName::Play, true);  // closes menu A, the one recorded before
    H().StepFrames(2);
    EXPECT_FALSE(IsLoaded(kMenuA));
    EXPECT_EQ(Flow().NowMenu(), SceneName::Play);
}

TEST_F(SceneFlowTest, ASecondSceneManagerOrGmDestroysItselfAndLeavesTheFirst) {
    SceneManager* flow = SceneManager::instance();
    GM* gm = GM::instance();
    // Marks the first GM with a value a newly made one would not be expected to hold.
    gm->playScore = 7;
    H().World().Catalog().Register("Duplicates", [](engine::Scene& scene) {
        scene.Root().AddChild("SceneManager").AddComponent<SceneManager>();
        scene.Root().AddChild("GM").AddComponent<GM>();
    });
    H().World().LoadScene("Duplicates", engine::LoadMode::Additive);
    H().StepFrames(2);
    EXPECT_EQ(H().World().FindNode("Duplicates/SceneManager"), nullptr);
    EXPECT_EQ(H().World().FindNode("Duplicates/GM"), nullptr);
    EXPECT_EQ(SceneManager::instance(), flow);
    EXPECT_EQ(GM::instance(), gm);
    EXPECT_EQ(GM::instance()->playScore, 7);
}

// The boot guard ---------------------------------------------------------------

TEST_F(FlowTest, AScreenBootedDirectlyStartsTheGameOverFromTheBootScene) {
    // Starts on a screen with no boot scene before it, the case in which the guard must refuse.
    H().Boot(kMenuB);
    StandInScreen* screen = H().Find<StandInScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->guardPassed);

    H().StepFrames(1);
    EXPECT_FALSE(IsLoaded(kMenuB));
    EXPECT_TRUE(IsLoaded(GameScenes::BOOT));
    H().StepFrames(3);
    EXPECT_TRUE(IsLoaded(GameScenes::MAIN));
    EXPECT_TRUE(IsLoaded(CatalogNameOf(SceneName::Main)));  // from the lobby, as at every start
    EXPECT_EQ(CountScenes(GameScenes::BOOT), 0);
}

TEST_F(FlowTest, AScreenOpenedInTheRunningGamePassesTheGuard) {
    BootGame();
    H().World().LoadScene(kMenuA, engine::LoadMode::Additive);
    H().StepFrames(1);
    StandInScreen* screen = H().Find<StandInScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->guardPassed);
    // Leaves time for a wrongly requested restart to show; the main scene would be gone by then.
    H().StepFrames(2);
    EXPECT_TRUE(IsLoaded(GameScenes::MAIN));
}

TEST_F(FlowTest, GuardedObjectsCreatedTogetherAskForTheBootSceneOnce) {
    int bootBuilds = 0;
    // Builds the harness by hand, before H() could make the default one, to count how often the
    // boot scene is built. The counter is a local and the harness outlives it, so no boot scene
    // may be built after the test body.
    harness = std::make_unique<test::Harness>([&bootBuilds](engine::SceneCatalog& catalog) {
        catalog.Register(std::string(GameScenes::BOOT), [&bootBuilds](engine::Scene& scene) {
            ++bootBuilds;
            GameScenes::BuildBootScene(scene);
        });
        catalog.Register(std::string(GameScenes::MAIN), &GameScenes::BuildMainScene);
        catalog.Register("Screens", [](engine::Scene& scene) {
            // Three guards wake during one scene load and each finds no running game, yet only one
            // build of the boot scene may follow.
            for (const char* name : {"One", "Two", "Three"})
                scene.Root().AddChild(name).AddComponent<StandInScreen>();
        });
    });
    H().Boot("Screens");
    H().StepFrames(1);
    EXPECT_EQ(bootBuilds, 1);
    EXPECT_TRUE(IsLoaded(GameScenes::BOOT));
}

TEST_F(FlowTest, DestroySelfLeavesNothingBehindAndRunsTheGuard) {
    H();
    H().World().Catalog().Register("Sample", [](engine::Scene& scene) {
        scene.Root().AddChild("Placeholder").AddComponent<DestroySelf>();
        scene.Root().AddChild("Kept");
    });

    H().Boot("Sample");  // without the boot scene
    EXPECT_FALSE(H().Exists("Sample/Placeholder"));
    H().StepFrames(1);
    EXPECT_TRUE(IsLoaded(GameScenes::BOOT));

    H().StepFrames(3);
    // The same scene again, now after a proper boot: the placeholder still goes, its sibling stays
    // and the guard asks for no restart.
    H().World().LoadScene("Sample", engine::LoadMode::Additive);  // in the running game
    H().StepFrames(1);
    EXPECT_FALSE(H().Exists("Sample/Placeholder"));
    EXPECT_TRUE(H().Exists("Sample/Kept"));
    H().StepFrames(2);
    EXPECT_TRUE(IsLoaded(GameScenes::MAIN));
    EXPECT_TRUE(IsLoaded("Sample"));
}

}  // namespace
}  // namespace bunstack::flow_test
