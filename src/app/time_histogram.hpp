#pragma once

#include <cstdint>
#include <vector>

namespace bunstack {

// Counts of durations in fixed memory, for percentiles over runs of any
// length. Durations are kept in tenths of a microsecond: exactly below
// 204.8 us, above that in buckets no wider than 1/1024 of their value (the
// share of a bucket's midpoint it can be off by is half that), up to about
// 28 minutes; longer ones count as the longest.
class TimeHistogram {
public:
    static constexpr double kRelativePrecision = 1.0 / 2048.0;

    TimeHistogram();

    void Add(double micros);  // negative or not a number counts as 0
    std::uint64_t Count() const { return mCount; }
    // Nearest rank: the smallest recorded duration with at least `percent`
    // (0..100) of them at or below it; 0 when nothing was recorded.
    double Percentile(double percent) const;

private:
    std::vector<std::uint64_t> mBuckets;  // sized once
    std::uint64_t mCount = 0;
};

}  // namespace bunstack
