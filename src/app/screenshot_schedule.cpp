#include "app/screenshot_schedule.hpp"

#include <fmt/format.h>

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
    // A long stall skips the missed slots instead of firing a burst.
    while (mNextDue <= gameSeconds + kSlack) mNextDue += mEvery;
    mLastFrame = frame;
    return mDir / fmt::format("{:06}.png", mTaken++);
}

}  // namespace bunstack
