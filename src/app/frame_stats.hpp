#pragma once

#include "app/time_histogram.hpp"

#include <cstdint>

namespace bunstack {

// Per-frame CPU times of a run, for the report's percentiles, in memory that
// does not grow with the run's length.
class FrameStats {
public:
    static constexpr double kRelativePrecision = TimeHistogram::kRelativePrecision;

    void Add(double updateMicros, double renderMicros);

    std::uint64_t Frames() const { return mUpdate.Count(); }
    // Nearest-rank percentile (0..100) of the recorded frames; 0 when empty.
    double UpdatePercentile(double percent) const { return mUpdate.Percentile(percent); }
    double RenderPercentile(double percent) const { return mRender.Percentile(percent); }

private:
    TimeHistogram mUpdate;
    TimeHistogram mRender;
};

}  // namespace bunstack
