/*
 * Checks a cached component lookup against a fresh search of the world. The fixture registers two
 * scenes, and Watched() puts the same question to the watch and to FindFirst, so a stale answer
 * fails at the step that caused it. The last test leaves the watch alone and reads the world's
 * arrival counter, which must hold still while nothing new can be found.
 */
#include "engine/world_watch.hpp"

#include "world_fixture.hpp"

namespace engine::test {
namespace {

class Screen : public Component {};

// The watch must answer exactly as FindFirst would, while searching only
// when something may have arrived.
class WorldWatchTest : public WorldTest {
protected:
    void SetUp() override {
        world.Catalog().Register("Menu",
                                 [](Scene& s) { s.Root().AddChild("Screen").AddComponent<Screen>(); });
        world.Catalog().Register("Empty", [](Scene& s) { s.Root().AddChild("Nothing"); });
    }

    Screen* Watched() {
        Screen* watched = watch.Get();
        EXPECT_EQ(watched, world.FindFirst<Screen>());
        return watched;
    }

    WorldWatch<Screen> watch{world};
};

TEST_F(WorldWatchTest, FollowsTheComponentThroughLoadsHidingAndDestroy) {
    EXPECT_EQ(Watched(), nullptr);
    world.LoadScene("Menu");
    Frames(1);
    Screen* first = Watched();
    ASSERT_NE(first, nullptr);

    first->GetNode().SetActive(false);
    EXPECT_EQ(Watched(), nullptr);
    first->GetNode().SetActive(true);
    EXPECT_EQ(Watched(), first);

    world.Destroy(first->GetNode());
    EXPECT_EQ(Watched(), nullptr) << "a component being destroyed is gone at once";
    Frames(1);
    EXPECT_EQ(Watched(), nullptr);

    world.LoadScene("Menu");  // opened again: a new one
    Frames(1);
    Screen* second = Watched();
    ASSERT_NE(second, nullptr);

    // The default load mode replaces the open scene, so the second Screen goes with Menu once the
    // frame has run.
    world.LoadScene("Empty");
    Frames(1);
    EXPECT_EQ(Watched(), nullptr);
}

TEST_F(WorldWatchTest, FindsAComponentAddedToALiveNode) {
    world.LoadScene("Empty");
    Frames(1);
    EXPECT_EQ(Watched(), nullptr);
    world.FindNode("Empty/Nothing")->AddChild("Late").AddComponent<Screen>();
    EXPECT_NE(Watched(), nullptr);
}

TEST_F(WorldWatchTest, FindsAComponentFirstShownAfterItsSceneLoaded) {
    world.Catalog().Register("Hidden", [](Scene& s) {
        Node& node = s.Root().AddChild("Screen");
        node.SetActive(false);
        // Added under an inactive node, so loading the scene does not make it findable.
        // SetActive(true) must be enough later, with no frame in between.
        node.AddComponent<Screen>();
    });
    world.LoadScene("Hidden");
    Frames(1);
    EXPECT_EQ(Watched(), nullptr);
    world.FindNode("Hidden/Screen")->SetActive(true);
    EXPECT_NE(Watched(), nullptr);
}

TEST_F(WorldWatchTest, ASteadyWorldGivesNoReasonToSearchAgain) {
    world.LoadScene("Empty");
    Frames(1);
    const std::uint64_t arrivals = world.Arrivals();
    Frames(30);
    // Hiding and showing a node whose components were already there brings nothing new, so the
    // counter must not move; AddComponent below must raise it at once.
    world.FindNode("Empty/Nothing")->SetActive(false);
    world.FindNode("Empty/Nothing")->SetActive(true);
    EXPECT_EQ(world.Arrivals(), arrivals);
    world.FindNode("Empty/Nothing")->AddComponent<Screen>();
    EXPECT_GT(world.Arrivals(), arrivals);
}

}  // namespace
}  // namespace engine::test
