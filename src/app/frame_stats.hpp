#pragma once

#include <cstdint>
#include <vector>

namespace bunstack {

// Per-frame CPU times of a run, for the report's percentiles.
class FrameStats {
public:
    void Add(double updateMicros, double renderMicros);

    std::uint64_t Frames() const { return mUpdate.size(); }
    // Nearest-rank percentile (0..100) of the recorded frames; 0 when empty.
    double UpdatePercentile(double percent) const { return Percentile(mUpdate, percent); }
    double RenderPercentile(double percent) const { return Percentile(mRender, percent); }

    static double Percentile(std::vector<double> samples, double percent);

private:
    std::vector<double> mUpdate;
    std::vector<double> mRender;
};

}  // namespace bunstack
