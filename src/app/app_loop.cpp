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

double OneDecimal(double value) {
    return std::round(value * 10.0) / 10.0;
}

// Every sound file the run loaded, how, and what it cost.
nlohmann::json SoundLoads(const engine::Audio& audio) {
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

AppLoop::AppLoop(engine::Runtime& runtime, const Options& options, Clock::time_point started)
    : mRuntime(runtime), mOptions(options), mStarted(started) {}

void AppLoop::Rest(FramePacer& pacer) {
    const auto now = Clock::now();
    if (mRuntime.LastFrameDrawn()) {
        std::this_thread::sleep_until(pacer.AfterDrawnFrame(now));
        return;
    }
    // Hidden: rest, but wake at once when the window comes back.
    const auto wake = pacer.AfterHiddenFrame(now);
    mRuntime.WaitForEvent(std::chrono::ceil<std::chrono::milliseconds>(wake - now));
}

int AppLoop::Run() {
    engine::World& world = mRuntime.GetWorld();
    std::optional<ScreenshotSchedule> shots;
    if (!mOptions.screenshotDir.empty()) shots.emplace(mOptions.screenshotDir, mOptions.screenshotEvery);

    const auto start = Clock::now();
    auto last = start;
    FramePacer pacer(start);
    std::optional<double> firstFrameMs;
    std::uint64_t frames = 0;
    bool running = true;
    while (running && (!mOptions.frames || frames < *mOptions.frames)) {
        const auto frameStart = Clock::now();
        float dt = kHeadlessFrameSeconds;
        if (!mOptions.headless) {
            // Real time; the world clamps a stall to its longest frame.
            dt = static_cast<float>(SecondsBetween(last, frameStart));
            last = frameStart;
        }
        for (FrameHook* hook : mHooks) hook->BeforeFrame(dt);
        running = mRuntime.Frame(dt);
        ++frames;
        for (FrameHook* hook : mHooks) {
            hook->AfterFrame();
            if (hook->WantsToStop()) running = false;
        }
        if (mOptions.maxGameSeconds && world.Time() >= *mOptions.maxGameSeconds) running = false;
        const auto times = mRuntime.LastFrameTimes();
        mStats.Add(times.updateMicros, times.renderMicros);

        if (shots && shots->Due(world.Time())) {
            mRuntime.GetRenderBackend().SaveScreenshot(shots->Take(world.Time(), frames));
        }
        if (!firstFrameMs && mRuntime.LastFrameDrawn())
            firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - mStarted).count();
        if (mOptions.headless) {
            // As fast as the machine allows; the pacer only counts.
            pacer.AfterDrawnFrame(Clock::now());
        } else {
            Rest(pacer);
        }
    }
    if (shots && !shots->TakenAtFrame(frames)) {
        mRuntime.GetRenderBackend().SaveScreenshot(shots->Take(world.Time(), frames));
    }

    if (!mOptions.reportFile.empty()) {
        RunReport report;
        report.SetFrameFigures(mStats, world.Time(), SecondsBetween(start, Clock::now()));
        report.Set("frames_per_second", OneDecimal(pacer.FramesPerSecond()));
        if (firstFrameMs) report.Set("first_frame_ms", OneDecimal(*firstFrameMs));
        report.Set("sound_loads", SoundLoads(mRuntime.GetAudio()));
        for (const auto& contribute : mContributors) contribute(report);
        if (!report.Write(mOptions.reportFile)) return 1;
    }
    return 0;
}

}  // namespace bunstack
