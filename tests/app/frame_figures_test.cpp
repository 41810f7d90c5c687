#include "app/frame_stats.hpp"
#include "app/run_report.hpp"
#include "app/screenshot_schedule.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace bunstack {
namespace {

TEST(FrameStats, PercentilesAreNearestRank) {
    FrameStats stats;
    for (int i = 100; i >= 1; --i) stats.Add(i, 1000.0 + i);  // out of order on purpose
    EXPECT_DOUBLE_EQ(stats.UpdatePercentile(50.0), 50.0);
    EXPECT_DOUBLE_EQ(stats.UpdatePercentile(99.0), 99.0);
    EXPECT_DOUBLE_EQ(stats.UpdatePercentile(100.0), 100.0);
    EXPECT_DOUBLE_EQ(stats.UpdatePercentile(0.0), 1.0);
    EXPECT_DOUBLE_EQ(stats.RenderPercentile(99.0), 1099.0);
    EXPECT_EQ(stats.Frames(), 100u);
}

TEST(FrameStats, OneSlowFrameShowsInP99OnlyWhenItIsOverOnePercent) {
    std::vector<double> samples(199, 10.0);
    samples.push_back(5000.0);
    EXPECT_DOUBLE_EQ(FrameStats::Percentile(samples, 99.0), 10.0);
    samples.push_back(5000.0);
    samples.push_back(5000.0);
    EXPECT_DOUBLE_EQ(FrameStats::Percentile(samples, 99.0), 5000.0);
}

TEST(FrameStats, EmptyRunReportsZero) {
    EXPECT_DOUBLE_EQ(FrameStats{}.UpdatePercentile(50.0), 0.0);
}

TEST(RunReport, WritesFrameFiguresAndMembersAddedByOthers) {
    FrameStats stats;
    stats.Add(100.0, 200.0);
    stats.Add(300.0, 400.0);
    RunReport report;
    report.SetFrameFigures(stats, 2.0 / 60.0, 0.0123456);
    report.Set("games", 3);

    const auto file = test::FreshTempDir() / "reports" / "run.json";
    ASSERT_TRUE(report.Write(file));
    std::ifstream in(file);
    const auto json = nlohmann::json::parse(in);
    EXPECT_EQ(json["frames"], 2);
    EXPECT_DOUBLE_EQ(json["game_seconds"].get<double>(), 0.033);
    EXPECT_DOUBLE_EQ(json["wall_seconds"].get<double>(), 0.012);
    EXPECT_DOUBLE_EQ(json["update_us_p50"].get<double>(), 100.0);
    EXPECT_DOUBLE_EQ(json["update_us_p99"].get<double>(), 300.0);
    EXPECT_DOUBLE_EQ(json["render_us_p50"].get<double>(), 200.0);
    EXPECT_DOUBLE_EQ(json["render_us_p99"].get<double>(), 400.0);
    EXPECT_EQ(json["games"], 3);
}

TEST(RunReport, UnwritablePathIsAnsweredNotThrown) {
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

TEST(ScreenshotSchedule, AStallTakesOnePictureNotABurst) {
    ScreenshotSchedule schedule("s", 0.5f);
    ASSERT_TRUE(schedule.Due(2.2));
    schedule.Take(2.2, 1);
    EXPECT_FALSE(schedule.Due(2.4));
    EXPECT_TRUE(schedule.Due(2.5));
}

}  // namespace
}  // namespace bunstack
