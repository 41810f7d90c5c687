#include "results/color_cycle.hpp"

namespace bunstack {

namespace {

// Frame times add up with rounding error; a step this close to due is due.
constexpr double STEP_SLACK = 1e-6;

}  // namespace

std::optional<engine::Color> ColorCycle::Start() {
    mRunning = true;
    mStepping = false;
    mWaited = 0.0;
    if (framerate <= 0) return std::nullopt;
    mStepping = true;
    mStepLength = 1.0 / framerate;
    return Step();
}

std::optional<engine::Color> ColorCycle::Update(float dt) {
    if (!mRunning) return std::nullopt;
    if (!mStepping) {
        // A framerate that is still not positive would mean a step of zero or
        // negative length; keep waiting for the scene to give one.
        if (framerate <= 0) return std::nullopt;
        mStepping = true;
        mStepLength = 1.0 / framerate;
        mWaited = 0.0;
        return Step();
    }
    mWaited += static_cast<double>(dt);
    if (mWaited + STEP_SLACK < mStepLength) return std::nullopt;
    mWaited = 0.0;
    return Step();
}

engine::Color ColorCycle::Stop() {
    mRunning = false;
    mStepping = false;
    return from;
}

engine::Color ColorCycle::Step() {
    const engine::Color shown = mFromTo ? from : to;
    if (mFrameCount >= framerate) {
        mFromTo = false;
    } else if (mFrameCount <= 1) {
        mFromTo = true;
    }
    mFrameCount += mFromTo ? 1 : -1;
    return shown;
}

}  // namespace bunstack
