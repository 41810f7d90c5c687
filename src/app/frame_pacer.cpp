#include "app/frame_pacer.hpp"

namespace bunstack {

FramePacer::FramePacer(Clock::time_point start) : mDeadline(start + kFramePeriod), mLastDrawn(start) {}

FramePacer::Clock::time_point FramePacer::AfterDrawnFrame(Clock::time_point now) {
    ++mDrawn;
    if (mLastDrawn) {
        mShown += now - *mLastDrawn;
        ++mTimed;
    }
    mLastDrawn = now;
    if (mDeadline - now > kOnTime) {
        // Early: rest, and keep the deadlines a whole period apart.
        const Clock::time_point rest = mDeadline;
        mDeadline += kFramePeriod;
        return rest;
    }
    mDeadline = now + kFramePeriod;
    return now;
}

FramePacer::Clock::time_point FramePacer::AfterHiddenFrame(Clock::time_point now) {
    mLastDrawn.reset();
    // Shown again, the first frame is drawn as soon as it can be.
    mDeadline = now;
    return now + kHiddenPeriod;
}

double FramePacer::FramesPerSecond() const {
    const double seconds = std::chrono::duration<double>(mShown).count();
    return seconds > 0.0 ? static_cast<double>(mTimed) / seconds : 0.0;
}

}  // namespace bunstack
