#pragma once

#include "app/command_line.hpp"
#include "app/frame_hook.hpp"
#include "app/frame_stats.hpp"
#include "app/run_report.hpp"

#include <functional>

namespace engine {
class Runtime;
}

namespace bunstack {

// Runs frames until the window closes, the game quits, --frames or
// --max-game-seconds is reached or a hook asks to stop; takes the
// --screenshot pictures and writes the --report.
class AppLoop {
public:
    static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

    AppLoop(engine::Runtime& runtime, const Options& options);

    // Members other parts of the game add to the report before it is written.
    using ReportContributor = std::function<void(RunReport&)>;
    void AddReportContributor(ReportContributor contributor) {
        mContributors.push_back(std::move(contributor));
    }

    // Hooks run in the order added, around every frame; they outlive Run.
    void AddHook(FrameHook& hook) { mHooks.push_back(&hook); }

    // Returns the process exit status.
    int Run();

    const FrameStats& Stats() const { return mStats; }

private:
    engine::Runtime& mRuntime;
    const Options& mOptions;
    FrameStats mStats;
    std::vector<ReportContributor> mContributors;
    std::vector<FrameHook*> mHooks;
};

}  // namespace bunstack
