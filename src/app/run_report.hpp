#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace bunstack {

class FrameStats;

// The JSON summary written by --report. The run loop fills the frame and
// timing members; other parts of the game add their own with Set.
class RunReport {
public:
    void Set(const std::string& member, nlohmann::json value) { mRoot[member] = std::move(value); }
    const nlohmann::json& Json() const { return mRoot; }

    // frames, game_seconds, wall_seconds and the update/render percentiles.
    void SetFrameFigures(const FrameStats& stats, double gameSeconds, double wallSeconds);

    // Returns false (and logs) when the file cannot be written.
    bool Write(const std::filesystem::path& file) const;

private:
    nlohmann::json mRoot = nlohmann::json::object();
};

}  // namespace bunstack
