#include "app/app_loop.hpp"

#include "app/screenshot_schedule.hpp"
#include "engine/backend/render_backend.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "engine/world.hpp"

#include <chrono>
#include <optional>
#include <thread>

namespace bunstack {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

}  // namespace

AppLoop::AppLoop(engine::Runtime& runtime, const Options& options) : mRuntime(runtime), mOptions(options) {}

int AppLoop::Run() {
    engine::World& world = mRuntime.GetWorld();
    std::optional<ScreenshotSchedule> shots;
    if (!mOptions.screenshotDir.empty()) shots.emplace(mOptions.screenshotDir, mOptions.screenshotEvery);

    const auto start = Clock::now();
    auto last = start;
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
        if (!mOptions.headless) {
            // Without a working vsync the loop would spin; hold it near 60 frames a second.
            const auto target = frameStart + std::chrono::microseconds(16'000);
            if (Clock::now() - frameStart < std::chrono::milliseconds(2))
                std::this_thread::sleep_until(target);
        }
    }
    if (shots && !shots->TakenAtFrame(frames)) {
        mRuntime.GetRenderBackend().SaveScreenshot(shots->Take(world.Time(), frames));
    }

    if (!mOptions.reportFile.empty()) {
        RunReport report;
        report.SetFrameFigures(mStats, world.Time(), SecondsBetween(start, Clock::now()));
        for (const auto& contribute : mContributors) contribute(report);
        if (!report.Write(mOptions.reportFile)) return 1;
    }
    return 0;
}

}  // namespace bunstack
