/*
 * Fixes the order in which component hooks run, using probes that write "tag.Hook" entries into
 * one shared journal. Each test builds a scene, runs frames and compares the journal, often
 * clearing it first so that a single step stands alone. The pattern that emerges is that enabling,
 * disabling and late waking happen inside the call that causes them, while Start, Update and
 * destruction wait for a frame.
 */
#include "world_fixture.hpp"

#include <stdexcept>

namespace engine::test {
namespace {

using Lifecycle = WorldTest;

TEST_F(Lifecycle, AwakeThenOnEnableThenStartThenUpdate) {
    ProbeScene("Main", "A");
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update"}));
    Frames(1);
    EXPECT_EQ(journal.back(), "A.Update");
    // Four entries from the first frame plus one Update make five, so the second frame repeated
    // neither waking nor Start.
    EXPECT_EQ(journal.size(), 5u);
}

TEST_F(Lifecycle, StartRunsOnlyOnceEveryObjectOfTheSceneExists) {
    bool sawLaterSibling = false;
    AddScene("Main", [&](Scene& s) {
        auto& first = s.Root().AddChild("First").AddComponent<Probe>(journal, "First");
        first.onStart = [&] { sawLaterSibling = world.FindNode("Main/Second") != nullptr; };
        s.Root().AddChild("Second").AddComponent<Probe>(journal, "Second");
        EXPECT_TRUE(journal.empty()) << "nothing wakes while the builder runs";
    });
    Frames(1);
    EXPECT_TRUE(sawLaterSibling);
    // Each phase finishes for both objects before the next phase begins, which is why a Start hook
    // can rely on its siblings being awake and enabled.
    const Journal expected{"First.Awake", "Second.Awake", "First.OnEnable", "Second.OnEnable",
                           "First.Start", "Second.Start", "First.Update",   "Second.Update"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Lifecycle, DisabledComponentWakesButStartsOnlyWhenEnabled) {
    AddScene("Main",
             [&](Scene& s) { s.Root().AddChild("A").AddComponent<Probe>(journal, "A").SetEnabled(false); });
    Frames(2);
    // Waking depends on the node being active, not on the component being enabled, so Awake is
    // written but OnEnable, Start and Update are not.
    EXPECT_EQ(journal, (Journal{"A.Awake"}));
    auto* probe = world.FindFirst<Probe>();
    ASSERT_NE(probe, nullptr);
    journal.clear();
    probe->SetEnabled(true);
    // SetEnabled calls OnEnable before it returns; Start is held back until the next frame.
    EXPECT_EQ(journal, (Journal{"A.OnEnable"}));
    Frames(1);
    EXPECT_EQ(journal, (Journal{"A.OnEnable", "A.Start", "A.Update"}));
    journal.clear();
    probe->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(journal, (Journal{"A.OnDisable"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheWholeSubtree) {
    AddScene("Main", [&](Scene& s) {
        auto& parent = s.Root().AddChild("Parent");
        parent.AddComponent<Probe>(journal, "Parent");
        parent.AddChild("Child").AddComponent<Probe>(journal, "Child");
    });
    Frames(1);
    Node& parent = *world.FindNode("Main/Parent");
    journal.clear();

    parent.SetActive(false);
    // The parent is told before its child, both within SetActive.
    EXPECT_EQ(journal, (Journal{"Parent.OnDisable", "Child.OnDisable"}));
    EXPECT_FALSE(world.FindNode("Main/Parent/Child")->ActiveInHierarchy());
    // Hiding the parent leaves the child's own flag alone. That flag is what lets the child come
    // back when the parent is shown again.
    EXPECT_TRUE(world.FindNode("Main/Parent/Child")->ActiveSelf());
    journal.clear();
    Frames(1);
    EXPECT_TRUE(journal.empty()) << "no Update while inactive";

    parent.SetActive(true);
    // Coming back gives OnEnable without a second Awake.
    EXPECT_EQ(journal, (Journal{"Parent.OnEnable", "Child.OnEnable"}));
}

TEST_F(Lifecycle, NodeFirstActivatedLaterWakesThen) {
    AddScene("Main", [&](Scene& s) {
        auto& hidden = s.Root().AddChild("Hidden");
        hidden.AddComponent<Probe>(journal, "Hidden");
        // Switching the node off after adding the probe is early enough, since nothing wakes until
        // the builder has finished.
        hidden.SetActive(false);
    });
    Frames(1);
    EXPECT_TRUE(journal.empty());
    world.FindNode("Main/Hidden")->SetActive(true);
    EXPECT_EQ(journal, (Journal{"Hidden.Awake", "Hidden.OnEnable"}));
    Frames(1);
    EXPECT_EQ(journal.back(), "Hidden.Update");
}

TEST_F(Lifecycle, ComponentAddedToALiveNodeWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    Probe& host = ProbeScene("Main", "Host");
    Probe* added = nullptr;
    host.onUpdate = [&](float) {
        // onUpdate runs in each frame, so the null check keeps this to a single added probe.
        if (!added) added = &host.GetNode().AddComponent<Probe>(journal, "Added");
    };
    journal.clear();
    Frames(1);
    // The new probe wakes inside AddComponent but gets no Update in this frame, because its Start
    // has not run yet.
    EXPECT_EQ(journal, (Journal{"Host.Update", "Added.Awake", "Added.OnEnable"}));
    journal.clear();
    Frames(1);
    // Pending Starts run ahead of the frame's Updates, so Added starts even before the older Host
    // updates.
    EXPECT_EQ(journal, (Journal{"Added.Start", "Host.Update", "Added.Update"}));
}

TEST_F(Lifecycle, DestroyIsDeferredAndRefReadsNullAfterTheFrame) {
    Probe& probe = ProbeScene("Main", "A");
    Ref<Probe> ref(probe);
    Ref<Node> node(probe.GetNode());
    journal.clear();

    // Destroy only marks the node here. The reference and the Refs stay usable until the next
    // frame has run, although lookups already skip the probe.
    world.Destroy(probe.GetNode());
    EXPECT_TRUE(ref);
    EXPECT_TRUE(probe.IsDestroyRequested());
    EXPECT_EQ(world.FindFirst<Probe>(), nullptr) << "a destroyed object counts as none at once";
    EXPECT_TRUE(journal.empty());

    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(node);
    // There is no Update entry: a marked object is not updated in the frame that removes it.
    EXPECT_EQ(journal, (Journal{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(world.FindNode("Main/A"), nullptr);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsNode) {
    Probe& probe = ProbeScene("Main", "A");
    Node& node = probe.GetNode();
    Ref<Probe> ref(probe);
    journal.clear();
    // Passing the component instead of its node removes just that component; the node keeps its
    // address and its place in the tree.
    world.Destroy(probe);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal, (Journal{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_TRUE(node.Components().empty());
    EXPECT_EQ(world.FindNode("Main/A"), &node);
}

TEST_F(Lifecycle, ExceptionInACallbackIsLoggedWithPathAndTypeAndTheFrameGoesOn) {
    AddScene("Main", [&](Scene& s) {
        auto& bad = s.Root().AddChild("Panel").AddChild("Bad").AddComponent<Probe>(journal, "Bad");
        bad.onUpdate = [](float) { throw std::runtime_error("boom"); };
        // Both hooks throw, yet updates still reaches 2 below. A failed Start does not hold back
        // Update, and a failed Update does not stop the next one.
        bad.onStart = [] { throw std::runtime_error("no start"); };
        s.Root().AddChild("Good").AddComponent<Probe>(journal, "Good");
    });
    Frames(2);
    EXPECT_TRUE(Logged("Update of engine::test::Probe on 'Main/Panel/Bad' failed: boom"));
    EXPECT_TRUE(Logged("Start of engine::test::Probe on 'Main/Panel/Bad' failed: no start"));
    EXPECT_EQ(world.FindNode("Main/Good")->GetComponent<Probe>()->updates, 2);
    EXPECT_EQ(world.FindNode("Main/Panel/Bad")->GetComponent<Probe>()->updates, 2);
}

TEST_F(Lifecycle, ReparentingIntoAnInactiveBranchDisables) {
    AddScene("Main", [&](Scene& s) {
        s.Root().AddChild("Mover").AddComponent<Probe>(journal, "Mover");
        s.Root().AddChild("Shelf").SetActive(false);
    });
    Frames(1);
    journal.clear();
    Node& mover = *world.FindNode("Main/Mover");
    // The move changes whether Mover is active in the hierarchy, so OnDisable fires inside
    // SetParent without waiting for a frame.
    mover.SetParent(*world.FindNode("Main/Shelf"));
    EXPECT_EQ(journal, (Journal{"Mover.OnDisable"}));
    EXPECT_EQ(world.FindNode("Main/Shelf/Mover"), &mover);
}

}  // namespace
}  // namespace engine::test
