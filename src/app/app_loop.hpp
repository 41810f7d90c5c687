#pragma once

#include "app/command_line.hpp"
#include "app/frame_hook.hpp"
#include "app/frame_stats.hpp"
#include "app/run_report.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Runtime;
}

namespace bunstack {

class FramePacer;
class ScreenshotSchedule;

// Runs frames until the window closes, the game quits, --frames or
// --max-game-seconds is reached or a hook asks to stop; takes the
// --screenshot pictures and writes the --report. A window's loop rests
// between frames (FramePacer); a headless one runs as fast as it can. A
// host with a loop of its own (the browser's) calls Frame and Finish itself.
class AppLoop {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

    // started: the start of the process, for the report's time to the first frame.
    AppLoop(engine::Runtime& runtime, const Options& options, Clock::time_point started = Clock::now());
    ~AppLoop();
    AppLoop(const AppLoop&) = delete;
    AppLoop& operator=(const AppLoop&) = delete;

    // Members other parts of the game add to the report before it is written.
    using ReportContributor = std::function<void(RunReport&)>;
    void AddReportContributor(ReportContributor contributor) {
        mContributors.push_back(std::move(contributor));
    }

    // Hooks run in the order added, around every frame; they outlive Run.
    void AddHook(FrameHook& hook) { mHooks.push_back(&hook); }

    // Frames until the run ends, then Finish. Returns the process exit status.
    int Run();

    // One frame of dt game seconds with the hooks around it; false once the
    // run should end.
    bool Frame(float dt);
    // After the last frame: the closing screenshot and, with --report, the
    // report's file. Returns the exit status.
    int Finish();
    // The report as it stands.
    RunReport Report() const;

    const FrameStats& Stats() const { return mStats; }

private:
    // Waits for the next frame of a window: to its deadline while it is shown,
    // a few times a second (or until an event) while it is hidden.
    void Rest();

    engine::Runtime& mRuntime;
    const Options& mOptions;
    Clock::time_point mStarted;
    Clock::time_point mStart;  // of the loop
    std::unique_ptr<FramePacer> mPacer;
    std::unique_ptr<ScreenshotSchedule> mShots;
    Clock::time_point mNextFrame;
    std::optional<double> mFirstFrameMs;
    std::uint64_t mFrames = 0;
    FrameStats mStats;
    std::vector<ReportContributor> mContributors;
    std::vector<FrameHook*> mHooks;
};

}  // namespace bunstack
