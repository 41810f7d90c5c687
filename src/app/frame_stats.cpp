/*
 * Feeds update and render times, in microseconds, into separate histograms.
 */
#include "app/frame_stats.hpp"

namespace bunstack {

void FrameStats::Add(double updateMicros, double renderMicros) {
    mUpdate.Add(updateMicros);
    mRender.Add(renderMicros);
}

}  // namespace bunstack
