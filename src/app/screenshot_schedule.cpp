#include "app/screenshot_schedule.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bunstack {

namespace {
// Sixty frames of 1/60 s add up to a hair under 1.0 in floats.
constexpr double kSlack = 1e-4;
}  // namespace

ScreenshotSchedule::ScreenshotSchedule(std::filesystem::path dir, float everySeconds)
    : mDir(std::move(dir)), mEvery(everySeconds), mNextDue(everySeconds) {}

bool ScreenshotSchedule::Due(double gameSeconds) const {
    return gameSeconds + kSlack >= mNextDue;
}

std::filesystem::path ScreenshotSchedule::Take(double gameSeconds, std::uint64_t frame) {
    // The first slot after now: a long stall skips the missed ones instead of
    // firing a burst, and however short the interval this is one step.
    const double slots = std::floor((gameSeconds + kSlack) / mEvery) + 1.0;
    mNextDue = std::max(mNextDue, slots * mEvery);
    mLastFrame = frame;
    return mDir / fmt::format("{:06}.png", mTaken++);
}

}  // namespace bunstack
