/*
 * Drives the camera shake inside a booted game and reads the result off the camera's node after
 * stepped frames. A shake moves the node for a given time and power, then puts it back at its
 * resting place. Camera() dereferences the singleton, so SetUp has to boot the game before a test
 * uses it.
 */
#include "play/common_camera.hpp"

#include "engine/node.hpp"
#include "engine/random.hpp"
#include "flow/flow_fixture.hpp"

#include <cmath>

namespace bunstack::flow_test {
namespace {

class CommonCameraTest : public FlowTest {
protected:
    void SetUp() override { BootGame(); }
    CommonCamera& Camera() { return *CommonCamera::instance(); }
};

TEST_F(CommonCameraTest, LivesOnTheMainSceneCamera) {
    ASSERT_NE(CommonCamera::instance(), nullptr);
    EXPECT_EQ(Camera().GetNode().Name(), "Camera");
}

TEST_F(CommonCameraTest, AShakeStaysWithinItsPowerAndEndsAtRest) {
    const engine::Vec3 rest = Camera().GetNode().position;
    Camera().Shake(0.15f, 5.0f);
    int jumps = 0;
    engine::Vec3 last = rest;
    for (int frame = 0; frame < 30; ++frame) {
        H().StepFrames(1);
        const engine::Vec3 at = Camera().GetNode().position;
        // The distance is taken from zero, not from rest, so this bound relies on the camera
        // resting at x = y = 0.
        EXPECT_LE(std::hypot(at.x, at.y), 5.0f + 1e-4f);
        if (at.x != last.x || at.y != last.y) ++jumps;
        last = at;
    }
    EXPECT_GE(jumps, 2);
    EXPECT_FALSE(Camera().IsShaking());
    EXPECT_EQ(Camera().GetNode().position.x, rest.x);
    EXPECT_EQ(Camera().GetNode().position.y, rest.y);
    EXPECT_EQ(Camera().GetNode().position.z, rest.z);
}

TEST_F(CommonCameraTest, AShakeOfNoTimeOnlyPutsTheCameraBack) {
    Camera().GetNode().position = {3.0f, 4.0f, 0.0f};  // knocked off by something else
    Camera().Shake(0.0f, 10.0f);
    H().StepFrames(1);
    EXPECT_EQ(Camera().GetNode().position.x, Camera().OriginPosition().x);
    EXPECT_EQ(Camera().GetNode().position.y, Camera().OriginPosition().y);
    EXPECT_FALSE(Camera().IsShaking());
}

TEST_F(CommonCameraTest, ASecondShakeTakesOverTheTimeAndPower) {
    Camera().Shake(1.0f, 10.0f);
    H().StepFrames(2);
    Camera().Shake(0.05f, 2.0f);
    H().StepFrames(2);
    EXPECT_LE(std::hypot(Camera().GetNode().position.x, Camera().GetNode().position.y), 2.0f + 1e-4f);
    // The first shake asked for 1.0 s and would still be running here, so coming to rest shows
    // that the second one's 0.05 s replaced it.
    H().StepSeconds(0.3f);
    EXPECT_FALSE(Camera().IsShaking());
    EXPECT_EQ(Camera().Offset().x, 0.0f);
}

}  // namespace
}  // namespace bunstack::flow_test
