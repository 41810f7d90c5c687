#pragma once

#include "core/singleton.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"

namespace bunstack {

// Shakes the main scene's camera: jumps to random points within a circle
// every 0.02 s until the requested time has passed, then puts it back.
// A second shake while one runs takes over the time and the power.
class CommonCamera : public engine::Component, public Singleton<CommonCamera> {
public:
    static constexpr float STEP_SECONDS = 0.02f;

    void Shake(float shakeTime, float shakePower);

    bool IsShaking() const { return mIsShakePrograss; }
    // How far the camera stands from where it rests.
    engine::Vec2 Offset() const;
    engine::Vec3 OriginPosition() const { return mOriginPosition; }

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

private:
    engine::Sequence Update_Shake_Sequence();

    bool mIsShakePrograss = false;
    float mShakeTime = 0.0f;
    float mShakePower = 0.0f;
    float mDeltaTime = 0.0f;
    engine::Vec3 mOriginPosition;
};

}  // namespace bunstack
