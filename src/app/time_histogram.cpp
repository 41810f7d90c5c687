/*
 * Counts durations in buckets that widen as the durations double, and reads percentiles back by
 * walking the counts upwards. BucketOf and MiddleOf are inverses up to the width of a bucket, so a
 * change to one needs the same change in the other.
 */
#include "app/time_histogram.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace bunstack {

namespace {

constexpr double kTicksPerMicro = 10.0;
// Buckets per doubling of the duration; below 2 * kSub ticks every tick has its own.
constexpr int kSubBits = 10;
constexpr std::uint64_t kSub = std::uint64_t{1} << kSubBits;
constexpr int kTopBit = 33;  // the longest duration kept: 2^34 - 1 ticks
constexpr std::uint64_t kMaxTicks = (std::uint64_t{1} << (kTopBit + 1)) - 1;
// 2048 single-tick buckets and 23 doublings of 1024 make 25600; kMaxTicks falls in the last,
// 25599.
constexpr std::size_t kBucketCount = 2 * kSub + (kTopBit - kSubBits) * kSub;

// For 5000 ticks the top bit is 12 and the shift 2, so the bucket is 2048 + 1024 + (1250 - 1024) =
// 3298. MiddleOf(3298) gets back shift 2 and a low end of 5000, and returns 5001.5.
std::size_t BucketOf(std::uint64_t ticks) {
    if (ticks < 2 * kSub) return static_cast<std::size_t>(ticks);
    const int bit = static_cast<int>(std::bit_width(ticks)) - 1;  // kSubBits + 1 .. kTopBit
    const int shift = bit - kSubBits;
    return static_cast<std::size_t>(2 * kSub + static_cast<std::uint64_t>(bit - kSubBits - 1) * kSub +
                                    ((ticks >> shift) - kSub));
}

// The middle of the bucket, in ticks.
double MiddleOf(std::size_t bucket) {
    if (bucket < 2 * kSub) return static_cast<double>(bucket);
    const std::uint64_t past = bucket - 2 * kSub;
    const int shift = static_cast<int>(past / kSub) + 1;
    const std::uint64_t low = (kSub + past % kSub) << shift;
    return static_cast<double>(low) + static_cast<double>((std::uint64_t{1} << shift) - 1) / 2.0;
}

}  // namespace

TimeHistogram::TimeHistogram() : mBuckets(kBucketCount, 0) {}

void TimeHistogram::Add(double micros) {
    const double ticks = micros * kTicksPerMicro;
    std::uint64_t whole = 0;
    // Capped before rounding, so llround never gets a value it cannot hold.
    if (ticks >= static_cast<double>(kMaxTicks))
        whole = kMaxTicks;
    else if (ticks > 0.0)  // also false for NaN
        whole = static_cast<std::uint64_t>(std::llround(ticks));
    ++mBuckets[BucketOf(whole)];
    ++mCount;
}

double TimeHistogram::Percentile(double percent) const {
    if (mCount == 0) return 0.0;
    const double p = std::clamp(percent, 0.0, 100.0);
    // The 99th percentile of 250 durations is rank 248. At least 1, so percent 0 gives the
    // smallest duration and not an empty first bucket.
    const auto rank = std::max<std::uint64_t>(
        1, static_cast<std::uint64_t>(std::ceil(p / 100.0 * static_cast<double>(mCount))));
    std::uint64_t seen = 0;
    for (std::size_t bucket = 0; bucket < mBuckets.size(); ++bucket) {
        seen += mBuckets[bucket];
        if (seen >= rank) return MiddleOf(bucket) / kTicksPerMicro;
    }
    return MiddleOf(mBuckets.size() - 1) / kTicksPerMicro;
}

}  // namespace bunstack
