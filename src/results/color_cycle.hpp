#pragma once

#include "engine/math.hpp"

#include <optional>

namespace bunstack {

// Blinks between two colours without fading: `from` while the step counter
// climbs to `framerate`, `to` while it falls back to 1. From a fresh start
// with framerate N >= 2 that is N steps of `from` (about a second), then
// N - 1 of `to`, N - 1 of `from`, and so on. The counters survive a stop, so
// starting again resumes where it was.
class ColorCycle {
public:
    int framerate = 10;  // steps per second, and the length of the counting run
    engine::Color from;
    engine::Color to;

    // Starts the run and returns the colour to show now: the first step comes
    // at once, unless framerate is not positive, which waits a frame first.
    std::optional<engine::Color> Start();
    // Frame time while running; returns the colour when a step fell due.
    std::optional<engine::Color> Update(float dt);
    // Ends the run; the widget goes back to `from`.
    engine::Color Stop();

    bool IsRunning() const { return mRunning; }
    bool fromTo() const { return mFromTo; }
    int frameCount() const { return mFrameCount; }
    // Seconds per step, fixed when the first step of a run is taken.
    double StepLength() const { return mStepLength; }

private:
    engine::Color Step();

    bool mFromTo = true;
    int mFrameCount = 1;
    bool mRunning = false;
    bool mStepping = false;  // false while waiting for a usable framerate
    double mStepLength = 0.0;
    double mWaited = 0.0;
};

}  // namespace bunstack
