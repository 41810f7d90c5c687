/*
 * Checks the figures a run leaves behind: frame-time percentiles, the JSON report made from them,
 * and the moments at which pictures are due. FrameStats takes an update and a render time in
 * microseconds for each frame and answers from buckets, so longer times are compared within
 * kRelativePrecision. RunReport rounds those figures and carries members set by other callers
 * beside them. ScreenshotSchedule is used in pairs of calls: Due asks whether a slot has come, and
 * Take uses it up and names the picture.
 */
#include "app/frame_stats.hpp"
#include "app/run_report.hpp"
#include "app/screenshot_schedule.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <malloc.h>

namespace bunstack {
namespace {

// With the times 1 to 100, the 99th percentile is the 99th smallest value, 99, with no blending
// between neighbours. The 0th is the smallest, 1. Render times run from 1001 to 1100, past the
// exact range, hence the tolerance.
TEST(FrameStats, PercentilesAreNearestRank) {
    FrameStats stats;
    for (int i = 100; i >= 1; --i) stats.Add(i, 1000.0 + i);  // out of order on purpose
    EXPECT_DOUBLE_EQ(stats.UpdatePercentile(50.0), 50.0);
    EXPECT_DOUBLE_EQ(stats.UpdatePercentile(99.0), 99.0);
    EXPECT_DOUBLE_EQ(stats.UpdatePercentile(100.0), 100.0);
    EXPECT_DOUBLE_EQ(stats.UpdatePercentile(0.0), 1.0);
    EXPECT_NEAR(stats.RenderPercentile(99.0), 1099.0, 1099.0 * FrameStats::kRelativePrecision);
    EXPECT_EQ(stats.Frames(), 100u);
}

// Of 200 frames, rank 198 decides p99 and is still a fast one. With two more stalls there are 202
// frames, the rank becomes 200, and only 199 are fast, so the stall shows.
TEST(FrameStats, OneSlowFrameShowsInP99OnlyWhenItIsOverOnePercent) {
    FrameStats stats;
    for (int i = 0; i < 199; ++i) stats.Add(10.0, 0.0);
    stats.Add(5000.0, 0.0);
    EXPECT_DOUBLE_EQ(stats.UpdatePercentile(99.0), 10.0);
    stats.Add(5000.0, 0.0);
    stats.Add(5000.0, 0.0);
    EXPECT_NEAR(stats.UpdatePercentile(99.0), 5000.0, 5000.0 * FrameStats::kRelativePrecision);
}

// Times to a tenth of a microsecond are kept exactly up to 200 us, the rest
// within the stated share, from a fraction of a microsecond to long stalls.
TEST(FrameStats, KeepsEveryTimeWithinItsPrecision) {
    for (const double micros : {0.0, 0.1, 4.3, 29.5, 204.7, 204.8, 1234.5, 16666.7, 2.5e6, 9.9e8}) {
        FrameStats stats;
        stats.Add(micros, micros);
        EXPECT_NEAR(stats.UpdatePercentile(50.0), micros,
                    std::max(0.05, micros * FrameStats::kRelativePrecision))
            << micros;
    }
    FrameStats odd;
    // Negative and not-a-number times count as zero instead of upsetting the buckets.
    odd.Add(-3.0, std::nan(""));
    EXPECT_DOUBLE_EQ(odd.UpdatePercentile(50.0), 0.0);
    EXPECT_DOUBLE_EQ(odd.RenderPercentile(50.0), 0.0);
}

TEST(FrameStats, EmptyRunReportsZero) {
    EXPECT_DOUBLE_EQ(FrameStats{}.UpdatePercentile(50.0), 0.0);
}

// Heap bytes in use, small blocks and mapped ones alike.
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    // Both are summed because glibc serves large requests with mapped blocks, outside the ordinary
    // heap; a growing buffer would move from one figure to the other.
    return info.uordblks + info.hblkhd;
}

// A run of any length keeps its timings in the memory it started with.
TEST(FrameStats, AMillionFramesTakeNoMoreMemoryThanTen) {
    FrameStats stats;
    for (int i = 0; i < 10; ++i) stats.Add(i, i);
    // Measured after ten frames, so whatever is allocated on first use already counts. Storing a
    // million pairs of doubles would add about 16 MB, far over the 64 KiB allowed.
    const std::size_t before = HeapInUse();
    for (int i = 0; i < 1'000'000; ++i) stats.Add(5.0 + i % 7, 3.0 + i % 11);
    const std::size_t after = HeapInUse();
    EXPECT_LT(after, before + 64 * 1024) << "grew by " << after - before << " bytes";
    EXPECT_EQ(stats.Frames(), 1'000'010u);
    // Update times cycle through 5 to 11, whose middle is 8. Render times cycle through 3 to 13,
    // and the top value fills a eleventh of the frames, well over the last percent.
    EXPECT_DOUBLE_EQ(stats.UpdatePercentile(50.0), 8.0);
    EXPECT_DOUBLE_EQ(stats.RenderPercentile(99.0), 13.0);
}

TEST(RunReport, WritesFrameFiguresAndMembersAddedByOthers) {
    FrameStats stats;
    stats.Add(100.0, 200.0);
    stats.Add(300.0, 400.0);
    RunReport report;
    // Seconds are kept to three decimals: 2/60 becomes 0.033 and 0.0123456 becomes 0.012.
    report.SetFrameFigures(stats, 2.0 / 60.0, 0.0123456);
    report.Set("games", 3);

    // The reports folder does not exist yet, so Write has to create it.
    const auto file = test::FreshTempDir() / "reports" / "run.json";
    ASSERT_TRUE(report.Write(file));
    std::ifstream in(file);
    const auto json = nlohmann::json::parse(in);
    EXPECT_EQ(json["frames"], 2);
    EXPECT_DOUBLE_EQ(json["game_seconds"].get<double>(), 0.033);
    EXPECT_DOUBLE_EQ(json["wall_seconds"].get<double>(), 0.012);
    EXPECT_DOUBLE_EQ(json["update_us_p50"].get<double>(), 100.0);
    EXPECT_DOUBLE_EQ(json["render_us_p50"].get<double>(), 200.0);
    // Rounded to a tenth of a microsecond, from a bucket's middle.
    EXPECT_NEAR(json["update_us_p99"].get<double>(), 300.0, 0.1 + 300.0 * FrameStats::kRelativePrecision);
    EXPECT_NEAR(json["render_us_p99"].get<double>(), 400.0, 0.1 + 400.0 * FrameStats::kRelativePrecision);
    EXPECT_EQ(json["games"], 3);
}

TEST(RunReport, UnwritablePathIsAnsweredNotThrown) {
    // A plain file stands where the folder should be, so neither folder nor report can be created
    // there.
    const auto blocker = test::FreshTempDir() / "blocker";
    std::ofstream(blocker) << "a file, not a folder";
    EXPECT_FALSE(RunReport{}.Write(blocker / "run.json"));
}

TEST(ScreenshotSchedule, OnePictureEverySoManyGameSecondsAtSixtyFrames) {
    ScreenshotSchedule schedule("shots", 1.0f);
    std::vector<std::uint64_t> shotFrames;
    std::vector<std::string> names;
    double time = 0.0;
    for (std::uint64_t frame = 1; frame <= 150; ++frame) {
        // The step is the float 1/60, slightly above the true value, so sixty of them reach 1.0 on
        // frame 60 and not one frame later.
        time += static_cast<double>(1.0f / 60.0f);
        if (schedule.Due(time)) {
            names.push_back(schedule.Take(time, frame).string());
            shotFrames.push_back(frame);
        }
    }
    EXPECT_EQ(shotFrames, (std::vector<std::uint64_t>{60, 120}));
    EXPECT_EQ(names, (std::vector<std::string>{"shots/000000.png", "shots/000001.png"}));
    EXPECT_TRUE(schedule.TakenAtFrame(120));
    EXPECT_FALSE(schedule.TakenAtFrame(150));
}

// The next slot is worked out, not stepped to: an interval far shorter than a
// frame late in a long run still costs one step.
TEST(ScreenshotSchedule, ATinyIntervalLateInARunTakesOnePictureAFrame) {
    ScreenshotSchedule schedule("s", 1e-9f);
    // At this time about 10^15 slots have passed, and some 16 million more pass with each frame.
    const double late = 1e6;
    ASSERT_TRUE(schedule.Due(late));
    schedule.Take(late, 1);
    EXPECT_FALSE(schedule.Due(late));
    EXPECT_TRUE(schedule.Due(late + 1.0 / 60.0));
}

// At 2.2 s four half-second slots have gone by, but one picture settles them all. The next is due
// at 2.5, on the original grid, not half a second after the late one.
TEST(ScreenshotSchedule, AStallTakesOnePictureNotABurst) {
    ScreenshotSchedule schedule("s", 0.5f);
    ASSERT_TRUE(schedule.Due(2.2));
    schedule.Take(2.2, 1);
    EXPECT_FALSE(schedule.Due(2.4));
    EXPECT_TRUE(schedule.Due(2.5));
}

}  // namespace
}  // namespace bunstack
