/*
 * Checks the timing and order in which a ColorCycle switches between two colours. Start may give a
 * colour at once, and each Update gives one only on a frame where a step falls. RunFrames records
 * those steps as letters with their frame numbers, so a whole run can be compared with a short
 * string. Stopping keeps the place in the cycle for the next Start.
 */
#include "results/color_cycle.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bunstack {
namespace {

const engine::Color kFrom = engine::Color::Hex(0xFFE13F);
const engine::Color kTo = engine::Color::Hex(0xFF6B3D);
constexpr float kFrame = 1.0f / 60.0f;

// One letter per step: F for `from`, T for `to`, with the frame it fell on.
struct Steps {
    std::string colors;
    std::vector<int> frames;
};

// An empty value means that no step fell on this frame. A colour that is neither end is recorded
// as '?', so a blend would fail the string comparison.
void Record(Steps& steps, const std::optional<engine::Color>& shown, int frame) {
    if (!shown) return;
    steps.colors += (*shown == kFrom) ? 'F' : (*shown == kTo ? 'T' : '?');
    steps.frames.push_back(frame);
}

// Start's colour is filed under frame 0, so a run holds one step more than the intervals it spans.
Steps RunFrames(ColorCycle& cycle, int frames) {
    Steps steps;
    Record(steps, cycle.Start(), 0);
    for (int frame = 1; frame <= frames; ++frame) Record(steps, cycle.Update(kFrame), frame);
    return steps;
}

ColorCycle Cycle(int framerate) {
    ColorCycle cycle;
    cycle.framerate = framerate;
    cycle.from = kFrom;
    cycle.to = kTo;
    return cycle;
}

// 216 frames at 6 frames a step make 36 intervals and 37 steps: a first run of 10, then three runs
// of 9.
TEST(ColorCycleTest, FramerateTenHoldsEachColourForARunOfSteps) {
    ColorCycle cycle = Cycle(10);
    const Steps steps = RunFrames(cycle, 6 * 36);
    EXPECT_EQ(steps.colors,
              std::string(10, 'F') + std::string(9, 'T') + std::string(9, 'F') + std::string(9, 'T'));
    // One step every 0.1 s.
    for (std::size_t i = 0; i < steps.frames.size(); ++i) EXPECT_EQ(steps.frames[i], 6 * static_cast<int>(i));
}

TEST(ColorCycleTest, FramerateOneAlternatesEverySecond) {
    ColorCycle cycle = Cycle(1);
    const Steps steps = RunFrames(cycle, 60 * 5);
    EXPECT_EQ(steps.colors, "FTFTFT");
    EXPECT_EQ(steps.frames, (std::vector<int>{0, 60, 120, 180, 240, 300}));
}

TEST(ColorCycleTest, StoppingShowsFromAndStartingAgainResumesTheCount) {
    ColorCycle cycle = Cycle(10);
    Steps first = RunFrames(cycle, 6 * 12);  // 13 steps: 10 F, then 3 T
    EXPECT_EQ(first.colors, std::string(10, 'F') + "TTT");
    EXPECT_EQ(cycle.Stop(), kFrom);
    // Ten seconds pass while stopped and must not count: the next run still begins inside the T
    // run.
    EXPECT_FALSE(cycle.Update(10.0f).has_value());

    const Steps second = RunFrames(cycle, 6 * 6);
    // Three T steps came before the stop, and six more complete the run of nine before F returns.
    EXPECT_EQ(second.colors, "TTTTTTF");
}

// Once a rate is given, the next Update steps at once. At 2 a step lasts 0.5 s, and the 0.4 s that
// gives nothing is kept, so 0.1 s more completes it.
TEST(ColorCycleTest, NonPositiveFramerateWaitsUntilTheSceneGivesOne) {
    ColorCycle cycle = Cycle(0);
    EXPECT_FALSE(cycle.Start().has_value());
    EXPECT_FALSE(cycle.Update(kFrame).has_value());
    cycle.framerate = 2;
    EXPECT_EQ(cycle.Update(kFrame), kFrom);
    EXPECT_DOUBLE_EQ(cycle.StepLength(), 0.5);
    EXPECT_FALSE(cycle.Update(0.4f).has_value());
    EXPECT_EQ(cycle.Update(0.1f), kFrom);
    EXPECT_EQ(cycle.Update(0.5f), kTo);
}

}  // namespace
}  // namespace bunstack
