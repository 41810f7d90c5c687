#include "platform/ads/house_ad_load.hpp"

#include <utility>

namespace platform {

HouseAdLoad::HouseAdLoad(float latencySeconds, bool fill, Done done)
    : mSecondsLeft(latencySeconds), mFill(fill), mDone(std::move(done)) {}

bool HouseAdLoad::Advance(float dt, bool reachable) {
    if (mFinished) return true;
    mSecondsLeft -= dt;
    if (mSecondsLeft > 0.0f) return false;
    mFinished = true;
    // The listener may drop this load; nothing of it is touched afterwards.
    const Done done = std::move(mDone);
    if (done) done(mFill && reachable);
    return true;
}

}  // namespace platform
