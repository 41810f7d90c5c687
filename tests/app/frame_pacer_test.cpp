#include "app/frame_pacer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace bunstack {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;
using Duration = Clock::duration;

constexpr Duration kPeriod = FramePacer::kFramePeriod;

// Plays a window's loop against the pacer on a made-up clock: each frame
// takes its cost, then the loop rests as the pacer says, waking up late by
// oversleep. Returns the rest of every frame.
class PacedLoop {
public:
    Duration Frame(Duration cost, Duration oversleep = 0ns) {
        mNow += cost;
        const Clock::time_point until = mPacer.AfterDrawnFrame(mNow);
        const Duration rest = until - mNow;
        if (rest > 0ns) mNow = until + oversleep;
        return rest;
    }
    Duration Hidden() {
        const Clock::time_point wake = mPacer.AfterHiddenFrame(mNow);
        const Duration rest = wake - mNow;
        mNow = wake;
        return rest;
    }
    Clock::time_point Now() const { return mNow; }
    const FramePacer& Pacer() const { return mPacer; }

private:
    Clock::time_point mNow{};
    FramePacer mPacer{Clock::time_point{}};
};

TEST(FramePacer, WithoutVsyncItRestsToEachDeadlineAndMakesGoodALateWakeUp) {
    PacedLoop loop;
    EXPECT_EQ(loop.Frame(4ms), kPeriod - 4ms);
    // The wake-up comes 2 ms late: the next rest is that much shorter, so the
    // frames stay on the 60 Hz grid.
    EXPECT_EQ(loop.Frame(4ms, 2ms), kPeriod - 4ms);
    EXPECT_EQ(loop.Frame(4ms), kPeriod - 4ms - 2ms);
    for (int i = 0; i < 600; ++i) loop.Frame(i % 2 ? 3ms : 9ms, 100us);
    EXPECT_NEAR(loop.Pacer().FramesPerSecond(), 60.0, 0.1);
}

TEST(FramePacer, AnEarlyPresentRestsWhateverTheFrameCost) {
    // The old limiter only rested after frames under 2 ms: a costly frame spun.
    for (const Duration cost : {0ms, 2ms, 10ms, 15ms}) {
        PacedLoop loop;
        loop.Frame(cost);
        EXPECT_EQ(loop.Frame(cost), kPeriod - cost) << "cost " << cost.count();
    }
}

TEST(FramePacer, PresentsHeldByVsyncAreNeverMadeToWait) {
    // The display paces the presents, a little off 60 Hz and with jitter.
    PacedLoop loop;
    loop.Frame(kPeriod);
    for (const Duration vsync :
         {Duration(16'683us), Duration(16'600us), Duration(16'900us), Duration(16'400us)}) {
        for (int i = 0; i < 100; ++i) EXPECT_EQ(loop.Frame(vsync), 0ns) << "vsync " << vsync.count();
    }
}

TEST(FramePacer, ALateFrameStartsTheNextAtOnceAndTheLoopDoesNotHurryAfterIt) {
    PacedLoop loop;
    loop.Frame(5ms);
    EXPECT_EQ(loop.Frame(40ms), 0ns);
    // Counted from the late present: a whole period, not a burst to catch up.
    EXPECT_EQ(loop.Frame(5ms), kPeriod - 5ms);
    EXPECT_EQ(loop.Frame(5ms), kPeriod - 5ms);
}

TEST(FramePacer, AHiddenWindowWakesFourTimesASecondAndItsTimeIsNotInTheRate) {
    PacedLoop loop;
    for (int i = 0; i < 60; ++i) loop.Frame(2ms);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(loop.Hidden(), 250ms);
    // Shown again: the first frame is not held back.
    EXPECT_EQ(loop.Frame(2ms), 0ns);
    EXPECT_EQ(loop.Frame(2ms), kPeriod - 2ms);
    for (int i = 0; i < 58; ++i) loop.Frame(2ms);
    EXPECT_EQ(loop.Pacer().DrawnFrames(), 120u);
    // Two seconds shown; counting the 10 s hidden would make it 10 frames a second.
    EXPECT_NEAR(loop.Pacer().FramesPerSecond(), 60.0, 1.0);
}

TEST(FramePacer, NoFrameNoRate) {
    EXPECT_DOUBLE_EQ(FramePacer(Clock::now()).FramesPerSecond(), 0.0);
}

}  // namespace
}  // namespace bunstack
