/*
 * Steps the runtime frame by frame and turns what it measures into a report. Run works out the
 * time step and hands it to Frame, which wraps the runtime's frame in the hooks, tests the limits
 * and asks the pacer for the next deadline; Rest then waits for that deadline. Frame times, the
 * frame count and the time to the first picture build up in members that Report reads. Finish
 * comes once, after the last frame, because it compares the final frame count with the last
 * screenshot.
 */
#include "app/app_loop.hpp"

#include "app/frame_pacer.hpp"
#include "app/screenshot_schedule.hpp"
#include "engine/audio.hpp"
#include "engine/backend/render_backend.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "engine/world.hpp"

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

namespace bunstack {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// 16.66 becomes 166.6, rounds to 167 and comes back as 16.7.
double OneDecimal(double value) {
    return std::round(value * 10.0) / 10.0;
}

// Every sound file the run loaded, how, and what it cost.
nlohmann::json SoundLoads(const engine::Audio& audio) {
    // Starting from an explicit array makes a run without sounds report [] instead of null.
    nlohmann::json loads = nlohmann::json::array();
    for (const engine::Audio::LoadFigure& load : audio.LoadFigures()) {
        loads.push_back({{"file", load.fileName},
                         {"streamed", load.kind == engine::ClipKind::Streamed},
                         {"loaded", load.state == engine::ClipState::Loaded},
                         {"ms", std::round(load.millis * 100.0) / 100.0}});
    }
    return loads;
}

}  // namespace

// Options are held by reference and must outlive the loop. mStart is declared before mPacer and
// mNextFrame, so it is already set when they are built from it.
AppLoop::AppLoop(engine::Runtime& runtime, const Options& options, Clock::time_point started)
    : mRuntime(runtime),
      mOptions(options),
      mStarted(started),
      mStart(Clock::now()),
      mPacer(std::make_unique<FramePacer>(mStart)),
      mNextFrame(mStart) {
    if (!mOptions.screenshotDir.empty())
        mShots = std::make_unique<ScreenshotSchedule>(mOptions.screenshotDir, mOptions.screenshotEvery);
}

// Defined here because the header only forward-declares FramePacer and ScreenshotSchedule, and
// unique_ptr needs the full types to delete them.
AppLoop::~AppLoop() = default;

// The deadline is absolute, so time spent on the frame comes out of the rest, and a deadline
// already passed returns at once. For a hidden window the wait is rounded up to whole
// milliseconds, 3.2 to 4, so the timeout does not fall short of the deadline.
void AppLoop::Rest() {
    const auto now = Clock::now();
    if (mRuntime.LastFrameDrawn()) {
        std::this_thread::sleep_until(mNextFrame);
        return;
    }
    // Hidden: rest, but wake at once when the window comes back.
    mRuntime.WaitForEvent(std::chrono::ceil<std::chrono::milliseconds>(mNextFrame - now));
}

int AppLoop::Run() {
    auto last = mStart;
    while (true) {
        const auto frameStart = Clock::now();
        // The fixed step makes 60 headless frames about one game second, however fast they run.
        float dt = kHeadlessFrameSeconds;
        if (!mOptions.headless) {
            // Real time; the world clamps a stall to its longest frame.
            dt = static_cast<float>(SecondsBetween(last, frameStart));
            last = frameStart;
        }
        if (!Frame(dt)) break;
        // Headless runs go as fast as the machine allows.
        if (!mOptions.headless) Rest();
    }
    return Finish();
}

bool AppLoop::Frame(float dt) {
    engine::World& world = mRuntime.GetWorld();
    for (FrameHook* hook : mHooks) hook->BeforeFrame(dt);
    bool running = mRuntime.Frame(dt);
    ++mFrames;
    // There is no early exit, so every hook gets its AfterFrame even when an earlier one asks to
    // stop.
    for (FrameHook* hook : mHooks) {
        hook->AfterFrame();
        if (hook->WantsToStop()) running = false;
    }
    if (mOptions.maxGameSeconds && world.Time() >= *mOptions.maxGameSeconds) running = false;
    // Checked after counting, so a limit of 3 runs exactly three frames when nothing else stops
    // the run sooner.
    if (mOptions.frames && mFrames >= *mOptions.frames) running = false;
    const auto times = mRuntime.LastFrameTimes();
    mStats.Add(times.updateMicros, times.renderMicros);

    if (mShots && mShots->Due(world.Time())) {
        mRuntime.GetRenderBackend().SaveScreenshot(mShots->Take(world.Time(), mFrames));
    }
    if (!mFirstFrameMs && mRuntime.LastFrameDrawn())
        mFirstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - mStarted).count();
    // A headless run counts every frame as drawn; the pacer only counts there.
    const auto now = Clock::now();
    mNextFrame = mOptions.headless || mRuntime.LastFrameDrawn() ? mPacer->AfterDrawnFrame(now)
                                                                : mPacer->AfterHiddenFrame(now);
    return running;
}

RunReport AppLoop::Report() const {
    RunReport report;
    report.SetFrameFigures(mStats, mRuntime.GetWorld().Time(), SecondsBetween(mStart, Clock::now()));
    report.Set("frames_per_second", OneDecimal(mPacer->FramesPerSecond()));
    // Left out of the report when no frame was ever drawn.
    if (mFirstFrameMs) report.Set("first_frame_ms", OneDecimal(*mFirstFrameMs));
    report.Set("sound_loads", SoundLoads(mRuntime.GetAudio()));
    for (const auto& contribute : mContributors) contribute(report);
    return report;
}

int AppLoop::Finish() {
    // Skipped when Frame already took a picture at this same frame count, which would only repeat
    // it.
    if (mShots && !mShots->TakenAtFrame(mFrames)) {
        const engine::World& world = mRuntime.GetWorld();
        mRuntime.GetRenderBackend().SaveScreenshot(mShots->Take(world.Time(), mFrames));
    }
    if (!mOptions.reportFile.empty() && !Report().Write(mOptions.reportFile)) return 1;
    return 0;
}

}  // namespace bunstack
