/*
 * Checks how a single-instance component is registered, found and lost again, using small scenes
 * in a real engine world. One test component claims its place in Awake; the other never does and
 * can only be found by searching the world bound to the registry. The registry outlives a single
 * test, so the fixture resets it each time. Destruction counts from the moment it is requested,
 * and the tests tick the world again before checking that a node is gone.
 */
#include "core/singleton.hpp"

#include "core/instance_registry.hpp"
#include "engine/scene.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace bunstack {
namespace {

// Registers itself on Awake, as every single-instance object of the game does.
class Registering : public engine::Component, public Singleton<Registering> {
public:
    // The result is kept so a test can tell whether this object won the place; a later one is
    // destroyed by the same call.
    void Awake() override { registered = RegisterOrDestroy(*this); }
    bool registered = false;
};

// Never registers itself: only instance()'s search can find it.
class Passive : public engine::Component, public Singleton<Passive> {};

class SingletonTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the registry no longer points into the world when
    // that goes away.
    void TearDown() override { InstanceRegistry::ResetAll(); }

    // Loads additively, so scenes from earlier calls stay in place, and ticks once so the objects
    // have been through a frame before a test looks at them. Nodes are then found under the
    // scene's name, as in "Boot/First".
    void LoadScene(const std::string& name, std::function<void(engine::Scene&)> build) {
        world.Catalog().Register(name, std::move(build));
        world.LoadScene(name, engine::LoadMode::Additive);
        world.Tick(1.0f / 60.0f);
    }

    engine::Services services;
    // Takes a reference to services, which must be declared first so that it is built earlier and
    // destroyed later.
    engine::World world{services};
};

TEST_F(SingletonTest, SecondObjectDestroysItselfAndLeavesTheFirst) {
    LoadScene("Boot", [](engine::Scene& scene) {
        scene.Root().AddChild("First").AddComponent<Registering>();
        scene.Root().AddChild("Second").AddComponent<Registering>();
    });
    Registering* first = world.FindNode("Boot/First")->GetComponent<Registering>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->registered);
    EXPECT_EQ(Registering::instance(), first);

    // Gives the destruction requested by the second object a further frame to be carried out.
    world.Tick(1.0f / 60.0f);
    EXPECT_EQ(world.FindNode("Boot/Second"), nullptr);
    EXPECT_EQ(Registering::instance(), first);
}

TEST_F(SingletonTest, InstanceSearchesTheLoadedObjectsWhenNothingIsRegistered) {
    EXPECT_EQ(Passive::instance(), nullptr);  // no world bound yet
    // Passive never registers, so the search depends on this binding; before it there is nowhere
    // to look.
    InstanceRegistry::BindWorld(&world);
    EXPECT_EQ(Passive::instance(), nullptr);  // nothing loaded

    LoadScene("Main", [](engine::Scene& scene) { scene.Root().AddChild("Holder").AddComponent<Passive>(); });
    Passive* found = Passive::instance();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, world.FindNode("Main/Holder")->GetComponent<Passive>());
    EXPECT_TRUE(Passive::HasInstance());
}

TEST_F(SingletonTest, ADestroyedInstanceCountsAsNone) {
    LoadScene("Boot",
              [](engine::Scene& scene) { scene.Root().AddChild("First").AddComponent<Registering>(); });
    engine::Node* node = world.FindNode("Boot/First");
    // No tick follows before the first check, so it sees the object after the request and before
    // the frame that removes it.
    world.Destroy(*node);
    // Gone for the game's rules as soon as destruction is requested.
    EXPECT_EQ(Registering::instance(), nullptr);
    world.Tick(1.0f / 60.0f);
    EXPECT_EQ(Registering::instance(), nullptr);

    // A new one may now register.
    LoadScene("Again",
              [](engine::Scene& scene) { scene.Root().AddChild("Next").AddComponent<Registering>(); });
    Registering* next = world.FindNode("Again/Next")->GetComponent<Registering>();
    EXPECT_TRUE(next->registered);
    EXPECT_EQ(Registering::instance(), next);
}

TEST_F(SingletonTest, RequiredGivesTheLiveObjectAndOtherwiseThrowsNamingTheType) {
    // Used for both ways of having no object: none loaded yet, and one already marked for
    // destruction. An exception of another type isn't caught here and fails the test.
    const auto expectMissing = [] {
        try {
            Registering::Required();
            ADD_FAILURE() << "Required() answered without an object";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("Registering"), std::string::npos) << e.what();
        }
    };
    expectMissing();

    LoadScene("Boot",
              [](engine::Scene& scene) { scene.Root().AddChild("First").AddComponent<Registering>(); });
    engine::Node* node = world.FindNode("Boot/First");
    EXPECT_EQ(&Registering::Required(), node->GetComponent<Registering>());

    // A destroyed object is none for Required() too, from the request on.
    world.Destroy(*node);
    expectMissing();
}

TEST_F(SingletonTest, ResetAllForgetsRegistrationsAndTheWorld) {
    LoadScene("Boot",
              [](engine::Scene& scene) { scene.Root().AddChild("First").AddComponent<Registering>(); });
    ASSERT_NE(Registering::instance(), nullptr);
    // The node itself stays in the world. instance() must still give null, because the reset drops
    // both the registration and the world it could search.
    InstanceRegistry::ResetAll();
    EXPECT_EQ(InstanceRegistry::BoundWorld(), nullptr);
    EXPECT_EQ(Registering::instance(), nullptr);
}

}  // namespace
}  // namespace bunstack
