#include "app/frame_stats.hpp"

#include <algorithm>
#include <cmath>

namespace bunstack {

void FrameStats::Add(double updateMicros, double renderMicros) {
    mUpdate.push_back(updateMicros);
    mRender.push_back(renderMicros);
}

double FrameStats::Percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) return 0.0;
    const double p = std::clamp(percent, 0.0, 100.0);
    // Nearest rank: the smallest sample with at least p% of samples at or below it.
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(samples.size())));
    const std::size_t index = rank == 0 ? 0 : rank - 1;
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index), samples.end());
    return samples[index];
}

}  // namespace bunstack
