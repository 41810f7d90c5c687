/*
 * Rounds the run's frame and timing figures into the JSON object and writes that object to disk,
 * indented by two spaces.
 */
#include "app/run_report.hpp"

#include "app/frame_stats.hpp"
#include "engine/log.hpp"

#include <cmath>
#include <fstream>

namespace bunstack {

namespace {
// A few decimals read better than 17 digits of noise.
double Round(double v, int decimals) {
    // Round(16.6667, 1) scales to 166.667, rounds to 167 and gives 16.7.
    const double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}
}  // namespace

void RunReport::SetFrameFigures(const FrameStats& stats, double gameSeconds, double wallSeconds) {
    Set("frames", stats.Frames());
    Set("game_seconds", Round(gameSeconds, 3));
    Set("wall_seconds", Round(wallSeconds, 3));
    Set("update_us_p50", Round(stats.UpdatePercentile(50.0), 1));
    Set("update_us_p99", Round(stats.UpdatePercentile(99.0), 1));
    Set("render_us_p50", Round(stats.RenderPercentile(50.0), 1));
    Set("render_us_p99", Round(stats.RenderPercentile(99.0), 1));
}

bool RunReport::Write(const std::filesystem::path& file) const {
    // The error code is not looked at: if the folder is missing, opening the file fails and the
    // check below reports it.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << mRoot.dump(2) << '\n';
    // Closed before the check, so that an error in flushing the last buffered bytes is seen too.
    out.close();
    if (!out) {
        engine::LogError("cannot write the report {}", file.string());
        return false;
    }
    return true;
}

}  // namespace bunstack
