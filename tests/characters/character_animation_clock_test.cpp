/*
 * Checks the clock that turns frame times into whole animation ticks. Each call adds the frame's
 * seconds to the carry, returns how many ticks are due and keeps the remainder for the next call.
 * A tick is due only when the sum is greater than one tick, not when it is equal.
 */
#include "characters/character_animation_clock.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace bunstack {
namespace {

TEST(CharacterAnimationClockTest, TicksAreDueOnlyPastAWholeTickAndTheRestCarriesOver) {
    constexpr float tick = CharacterAnimationClock::rate;
    struct Case {
        const char* name;
        std::vector<float> frames;
        std::vector<int> ticks;
        float carry;
    };
    // With a tick of 1/60 s, 0.04 s is 2.4 ticks: two run and 0.4 is carried. Three frames of 0.01
    // s reach 0.02 s on the second, which runs one tick and leaves about 0.0033 s.
    const Case cases[] = {
        {"0.04 s runs two ticks", {0.04f}, {2}, 0.04f - 2 * tick},
        {"exactly one tick runs none", {tick}, {0}, tick},
        {"the next frame tips it over", {tick, tick}, {0, 1}, tick},
        {"a long frame runs several", {0.09f}, {5}, 0.09f - 5 * tick},
        {"carry adds up", {0.01f, 0.01f, 0.01f}, {0, 1, 0}, 0.03f - tick},
        {"an idle frame runs none", {0.0f}, {0}, 0.0f},
    };
    for (const Case& c : cases) {
        CharacterAnimationClock clock;
        std::vector<int> ticks;
        for (const float dt : c.frames) ticks.push_back(clock.Advance(dt));
        EXPECT_EQ(ticks, c.ticks) << c.name;
        EXPECT_NEAR(clock.Delta(), c.carry, 1e-6f) << c.name;
    }
}

TEST(CharacterAnimationClockTest, SixtyFramesOfASixtiethRunFiftyNineTicks) {
    // Each frame adds exactly one tick's worth, which is never more than one
    // tick, so the clock runs one frame behind.
    CharacterAnimationClock clock;
    int ticks = 0;
    for (int frame = 0; frame < 60; ++frame) ticks += clock.Advance(1.0f / 60.0f);
    EXPECT_EQ(ticks, 59);
}

}  // namespace
}  // namespace bunstack
