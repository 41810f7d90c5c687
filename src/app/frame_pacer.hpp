#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace bunstack {

// When a window's next frame may start, and the rate the window achieves.
//
// A present that comes back well before the frame's deadline means the
// display is not pacing us (no vsync, vsync off, or not holding), so the
// loop rests until the deadline; deadlines step by whole periods, so a late
// wake-up is made good by the next frame. A present that comes back on time
// or late is the display's own pace (or a costly frame): the next frame
// starts at once and its deadline counts from now, so the loop never hurries
// to catch up and never beats against vsync.
//
// A hidden window draws nothing and wakes a few times a second; the time it
// spends hidden does not count in the rate.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration kFramePeriod = std::chrono::nanoseconds(1'000'000'000 / 60);
    // A present this close to its deadline is taken as on time.
    static constexpr Clock::duration kOnTime = std::chrono::milliseconds(1);
    static constexpr Clock::duration kHiddenPeriod = std::chrono::milliseconds(250);

    explicit FramePacer(Clock::time_point start);

    // After a frame was drawn and presented: when the next frame may start
    // (now, when it should start at once).
    Clock::time_point AfterDrawnFrame(Clock::time_point now);
    // After a frame of a hidden window: when the next one is due.
    Clock::time_point AfterHiddenFrame(Clock::time_point now);

    std::uint64_t DrawnFrames() const { return mDrawn; }
    // Drawn frames per second of the time the window was shown; 0 before the first.
    double FramesPerSecond() const;

private:
    Clock::time_point mDeadline;  // the earliest the frame being drawn may be presented
    // When the previous frame ended, if it was drawn: a frame that follows a
    // hidden one has no interval of its own to count.
    std::optional<Clock::time_point> mLastDrawn;
    Clock::duration mShown{};  // the intervals of the timed frames
    std::uint64_t mTimed = 0;  // drawn frames with an interval
    std::uint64_t mDrawn = 0;
};

}  // namespace bunstack
