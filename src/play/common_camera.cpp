/*
 * Shakes the camera with a sequence that jumps and sleeps in turns. Update gathers the frame time
 * that passes during a shake, and the sequence takes it off the remaining time whenever it wakes.
 * Start records the resting position, so it has to run before a shake.
 */
#include "play/common_camera.hpp"

#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"

namespace bunstack {

void CommonCamera::Awake() {
    RegisterOrDestroy(*this);
}

void CommonCamera::Start() {
    mOriginPosition = GetNode().position;
}

void CommonCamera::Update(float dt) {
    if (mIsShakePrograss) mDeltaTime += dt;
}

engine::Vec2 CommonCamera::Offset() const {
    const engine::Vec3 at = GetNode().position;
    return {at.x - mOriginPosition.x, at.y - mOriginPosition.y};
}

void CommonCamera::Shake(float shakeTime, float shakePower) {
    mShakeTime = shakeTime;
    mShakePower = shakePower;
    StartSequence(Update_Shake_Sequence());
}

engine::Sequence CommonCamera::Update_Shake_Sequence() {
    co_await engine::EndOfFrame();
    mIsShakePrograss = true;
    while (mShakeTime > 0.0f) {
        // Subtracting the gathered time rather than STEP_SECONDS keeps the length right when
        // frames are longer than a step. Clearing it afterwards prevents counting it twice.
        mShakeTime -= mDeltaTime;
        mDeltaTime = 0.0f;
        const engine::Vec2 jump = GetWorld().GetServices().GetRandom().InsideUnitCircle();
        // The jump replaces the resting x and y; the camera rests at the origin.
        GetNode().position = {jump.x * mShakePower, jump.y * mShakePower, mOriginPosition.z};
        co_await engine::Seconds(STEP_SECONDS);
    }
    // The last jump leaves the camera off its place, so the recorded position is restored exactly.
    GetNode().position = mOriginPosition;
    mDeltaTime = 0.0f;
    mShakeTime = 0.0f;
    mShakePower = 0.0f;
    mIsShakePrograss = false;
}

}  // namespace bunstack
