/*
 * Runs the Android sound bridge component on a desktop, once without a bridge and once with a fake
 * one. The component is added to a node of the running scene, forwards register and play calls to
 * the bridge, and logs failures. Destroying the node shuts the bridge down. Most results are seen
 * through captured log lines, so the fixture turns logging on.
 */
#include "sound/bypass_audio_manager.hpp"

#include "engine/log.hpp"
#include "engine/services/log_capture.hpp"
#include "engine/world.hpp"
#include "sound_scene.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bunstack::test {
namespace {

// Stands for the Java object; counts what reaches it.
class FakeBypass : public BypassAudioManager::AudioBypass {
public:
    // Kept outside the fake because the component owns the fake and destroys it. The test can
    // still read the record afterwards.
    struct Calls {
        std::vector<std::string> registered;
        std::vector<int> played;
        int destroyed = 0;
    };
    explicit FakeBypass(Calls& calls) : mCalls(calls) {}
    int Register(std::string_view soundFile) override {
        mCalls.registered.emplace_back(soundFile);
        // Ids are the number of files registered so far, so the first file gets 1.
        return static_cast<int>(mCalls.registered.size());
    }
    int Play(int soundId, float, float, int, int, float) override {
        mCalls.played.push_back(soundId);
        // Id 7 plays the part of a sound that fails, giving the -1 that the component must log.
        return soundId == 7 ? -1 : 1;
    }
    void Destroy() override { ++mCalls.destroyed; }

private:
    Calls& mCalls;
};

class BypassAudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The switch is global, so the old value is saved here and put back in TearDown for the
        // tests that follow.
        mWasEnabled = engine::IsLogEnabled();
        engine::SetLogEnabled(true);
        scene.Boot();
    }
    void TearDown() override { engine::SetLogEnabled(mWasEnabled); }

    engine::Node& NewNode() {
        return scene.H().World().FindScene(SoundScene::BOOT)->Root().AddChild("Bypass");
    }

    // Declared before the scene, so it is built first and destroyed last and also catches what the
    // scene logs while starting and ending.
    bunstack_test::LogCapture log;
    SoundScene scene{{"OK.wav"}};
    bool mWasEnabled = false;
};

TEST_F(BypassAudioManagerTest, OffAndroidItSaysSoAndStops) {
    BypassAudioManager& bypass = NewNode().AddComponent<BypassAudioManager>();
    EXPECT_EQ(log.CountContaining("BypassAudioManager only works on Android"), 1u);
    EXPECT_EQ(log.CountContaining("failed: This is not Android"), 1u);
    EXPECT_FALSE(bypass.HasBridge());
    // Without a bridge, registering gives -1 rather than an id.
    EXPECT_EQ(bypass.RegisterSoundFile("OK.wav"), -1);
    bypass.PlaySound(1, 1.0f, 1.0f, 1, 0, 1.0f);  // nothing to call
    EXPECT_EQ(log.CountContaining("PlaySound"), 0u);
}

TEST_F(BypassAudioManagerTest, WithABridgeItRegistersPlaysAndShutsDown) {
    FakeBypass::Calls calls;
    engine::Node& node = NewNode();
    BypassAudioManager& bypass =
        node.AddComponent<BypassAudioManager>([&calls] { return std::make_unique<FakeBypass>(calls); });
    ASSERT_TRUE(bypass.HasBridge());

    EXPECT_EQ(bypass.RegisterSoundFile("OK.wav"), 1);
    EXPECT_EQ(log.CountContaining("Registered OK.wav as ID 1"), 1u);
    // Unregistering doesn't keep id 1 from being played below.
    bypass.UnregisterSound(1);

    bypass.PlaySound(1, 1.0f, 1.0f, 1, 0, 1.0f);
    EXPECT_EQ(log.CountContaining("failed"), 0u);
    bypass.PlaySound(7, 1.0f, 1.0f, 1, 0, 1.0f);
    EXPECT_EQ(log.CountContaining("PlaySound id=7 failed"), 1u);
    EXPECT_EQ(calls.played, (std::vector<int>{1, 7}));

    scene.H().World().Destroy(node);
    // Destruction takes effect as the frame runs, so the count is read after one step.
    scene.StepFrames(1);
    EXPECT_EQ(calls.destroyed, 1);
    EXPECT_EQ(log.CountContaining("Shutting down SoundPool"), 1u);
}

}  // namespace
}  // namespace bunstack::test
