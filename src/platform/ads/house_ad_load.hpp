#pragma once

#include <functional>

namespace platform {

// One advert load of the house network: it comes back after its latency of
// game time, with an advert when the network fills and the device is online.
// Whoever asked for the load owns it; dropping it abandons the load.
class HouseAdLoad {
public:
    using Done = std::function<void(bool filled)>;

    HouseAdLoad(float latencySeconds, bool fill, Done done);

    // Advances the load by dt; true once it came back (done has been told).
    bool Advance(float dt, bool reachable);
    bool IsFinished() const { return mFinished; }
    float SecondsLeft() const { return mSecondsLeft; }

private:
    float mSecondsLeft;
    bool mFill;
    bool mFinished = false;
    Done mDone;
};

}  // namespace platform
