/*
 * Exercises the back-key handler stack at two levels. The first group builds a bare world with one
 * dispatcher and two counting handler objects, calls the dispatcher directly and reads the
 * counters to see which handler ran. The last two tests boot the game through the flow fixture and
 * press the key on the harness, which also covers a press with no handler left and one under an
 * advert. Since the dispatcher is found through a global instance, registrations are reset around
 * each test.
 */
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "flow/flow_fixture.hpp"
#include "menus/ui_exit.hpp"
#include "platform/ads/house_ad_stage.hpp"

namespace bunstack::flow_test {
namespace {

// The dispatcher and two handler objects in a bare world.
class BackkeyStackTest : public ::testing::Test {
protected:
    BackkeyStackTest() {
        // A dispatcher still registered from an earlier test would make the one built here count
        // as a second, and a second one destroys itself.
        InstanceRegistry::ResetAll();
        world.Catalog().Register("Main", [](engine::Scene& scene) {
            scene.Root().AddChild("BackkeyManager").AddComponent<BackkeyManager>();
            scene.Root().AddChild("First").AddComponent<Handlers>();
            scene.Root().AddChild("Second").AddComponent<Handlers>();
        });
        world.LoadScene("Main");
        world.Tick(1.0f / 60.0f);
        manager = BackkeyManager::instance();
        first = world.FindNode("Main/First")->GetComponent<Handlers>();
        second = world.FindNode("Main/Second")->GetComponent<Handlers>();
    }
    // A destructor body runs before the members go, so the registrations are forgotten while the
    // world still exists.
    ~BackkeyStackTest() override { InstanceRegistry::ResetAll(); }

    engine::Services services;
    // Members are built in declaration order, so the services must stay declared above the world
    // constructed from them.
    engine::World world{services};
    // These three point into the loaded scene and own nothing; a test that destroys a node must
    // not use its pointer afterwards.
    BackkeyManager* manager = nullptr;
    Handlers* first = nullptr;
    Handlers* second = nullptr;
};

TEST_F(BackkeyStackTest, OnlyTheTopHandlerRunsAndRemovingItUncoversTheOneBelow) {
    ASSERT_NE(manager, nullptr);
    manager->RegisterBackkeyCallback(first->OfA());
    manager->RegisterBackkeyCallback(first->OfB());
    manager->OnBackkey();
    EXPECT_EQ(first->a, 0);
    EXPECT_EQ(first->b, 1);
    EXPECT_EQ(manager->Count(), 2U);  // running a handler leaves it on the stack

    manager->RemoveBackkeyCallback(first->OfB());
    manager->OnBackkey();
    EXPECT_EQ(first->a, 1);
    EXPECT_EQ(first->b, 1);
}

TEST_F(BackkeyStackTest, RemovingAHandlerThatIsNotThereChangesNothing) {
    manager->RegisterBackkeyCallback(first->OfA());
    manager->RemoveBackkeyCallback(first->OfB());
    manager->RemoveBackkeyCallback(second->OfA());  // same member, other object
    EXPECT_EQ(manager->Count(), 1U);
    manager->OnBackkey();
    EXPECT_EQ(first->a, 1);
    EXPECT_EQ(second->a, 0);
}

TEST_F(BackkeyStackTest, AHandlerRegisteredTwiceAndRemovedOnceStaysOnce) {
    manager->RegisterBackkeyCallback(first->OfA());
    manager->RegisterBackkeyCallback(second->OfB());
    manager->RegisterBackkeyCallback(first->OfA());
    manager->RemoveBackkeyCallback(first->OfA());  // the first entry equal to it: the bottom one
    EXPECT_EQ(manager->Count(), 2U);
    EXPECT_TRUE(manager->Contains(first->OfA()));
    // The stack now holds second's B below first's A, so A runs. Had the removal taken the top
    // copy instead, B would have run.
    manager->OnBackkey();
    EXPECT_EQ(first->a, 1);
    EXPECT_EQ(second->b, 0);
}

TEST_F(BackkeyStackTest, AnEmptyStackDoesNothing) {
    manager->OnBackkey();
    EXPECT_EQ(manager->Count(), 0U);
    EXPECT_EQ(first->a + first->b + second->a + second->b, 0);
}

TEST_F(BackkeyStackTest, AHandlerWhoseObjectIsGoneIsHarmless) {
    manager->RegisterBackkeyCallback(second->OfA());
    world.Destroy(second->GetNode());
    world.Tick(1.0f / 60.0f);
    manager->OnBackkey();  // nothing to run, nothing breaks
    // The dead entry is skipped when run but not pruned, so it still counts.
    EXPECT_EQ(manager->Count(), 1U);
}

TEST_F(BackkeyStackTest, ASecondDispatcherDestroysItself) {
    world.Catalog().Register("Again", [](engine::Scene& scene) {
        scene.Root().AddChild("BackkeyManager").AddComponent<BackkeyManager>();
    });
    // Additive loading keeps the first scene, and with it the first dispatcher, alive beside the
    // newcomer.
    world.LoadScene("Again", engine::LoadMode::Additive);
    world.Tick(1.0f / 60.0f);
    world.Tick(1.0f / 60.0f);
    EXPECT_EQ(world.FindNode("Again/BackkeyManager"), nullptr);
    EXPECT_EQ(BackkeyManager::instance(), manager);
}

TEST_F(FlowTest, TheDeviceBackKeyRunsTheTopHandlerOncePerPress) {
    BootPastLoading();
    Handlers& handlers = LoadHandlers();
    Backkey().RegisterBackkeyCallback(handlers.OfA());

    H().BackKey();
    EXPECT_EQ(handlers.a, 1);
    EXPECT_FALSE(UI_Exit::instance()->IsShown());
    H().StepFrames(5);  // a release counts once
    EXPECT_EQ(handlers.a, 1);

    Backkey().RemoveBackkeyCallback(handlers.OfA());
    H().BackKey();
    EXPECT_EQ(handlers.a, 1);
    EXPECT_TRUE(UI_Exit::instance()->IsShown());  // nothing else claimed it
}

TEST_F(FlowTest, TheBackKeyIsNotTheGamesWhileAnAdvertCoversTheScreen) {
    BootPastLoading();
    Handlers& handlers = LoadHandlers();
    Backkey().RegisterBackkeyCallback(handlers.OfA());
    engine::Ref<platform::HouseAdStage> stage = platform::HouseAdStage::Ensure(H().World(), {});
    ASSERT_TRUE(stage->ShowInterstitial([] {}));

    H().BackKey();
    EXPECT_EQ(handlers.a, 0);

    stage->OnClick_CloseInterstitial();
    H().StepFrames(1);
    // The handler was never removed, so the same registration answers again once the advert is
    // closed.
    H().BackKey();
    EXPECT_EQ(handlers.a, 1);
}

}  // namespace
}  // namespace bunstack::flow_test
