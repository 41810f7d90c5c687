/*
 * Checks the seeded generator and the scripted one that tests use to dictate draws. Both offer
 * Range for ints, which excludes the maximum, and Range for floats, which includes it; the
 * argument types choose between them. ScriptedRandom hands out queued values clamped to the
 * requested range and turns to a seeded sequence when its queue is empty. InsideUnitCircle uses up
 * two float draws, so the order of calls decides which queued value ends up where.
 */
#include "engine/random.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace {

TEST(SeededRandom, IntRangeStaysInHalfOpenBoundsAndReachesBothEnds) {
    auto random = engine::MakeSeededRandom(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int r = random->Range(-3, 4);
        ASSERT_GE(r, -3);
        ASSERT_LT(r, 4);
        seen.insert(r);
    }
    // Seven values are possible, and 2000 draws make missing one practically impossible. The fixed
    // seed also makes each run repeat the same draws.
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST(SeededRandom, EmptyOrInvertedIntRangeGivesMin) {
    auto random = engine::MakeSeededRandom(1);
    EXPECT_EQ(random->Range(5, 5), 5);
    // An inverted range gives its first argument instead of failing, so callers need not check the
    // order.
    EXPECT_EQ(random->Range(9, 2), 9);
    EXPECT_EQ(random->Range(7, 8), 7);
}

TEST(SeededRandom, FullIntRangeDoesNotOverflow) {
    auto random = engine::MakeSeededRandom(3);
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int, so subtracting the
        // bounds as ints would overflow.
        const int r = random->Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        EXPECT_LT(r, std::numeric_limits<int>::max());
    }
}

TEST(SeededRandom, FloatRangeIsClosed) {
    auto random = engine::MakeSeededRandom(7);
    for (int i = 0; i < 2000; ++i) {
        const float r = random->Range(-0.5f, 0.25f);
        ASSERT_GE(r, -0.5f);
        ASSERT_LE(r, 0.25f);
    }
    EXPECT_EQ(random->Range(2.0f, 2.0f), 2.0f);
}

TEST(SeededRandom, TheSameSeedReplaysTheSameDraws) {
    auto a = engine::MakeSeededRandom(2024);
    auto b = engine::MakeSeededRandom(2024);
    auto c = engine::MakeSeededRandom(2025);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        const int x = a->Range(0, 1000);
        EXPECT_EQ(x, b->Range(0, 1000));
        // Int and float draws alternate, so both kinds have to replay from the seed when mixed.
        EXPECT_EQ(a->Range(0.0f, 1.0f), b->Range(0.0f, 1.0f));
        // Once differs is true, the || skips the draw from c. That does no harm, since differs can
        // never turn false again.
        differs = differs || x != c->Range(0, 1000);
        c->Range(0.0f, 1.0f);
    }
    EXPECT_TRUE(differs);
}

TEST(Random, InsideUnitCircleStaysInTheDiscAndCoversIt) {
    auto random = engine::MakeSeededRandom(11);
    int outerHalf = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        const engine::Vec2 p = random->InsideUnitCircle();
        const float r2 = p.x * p.x + p.y * p.y;
        // The small allowance covers float rounding for points on the rim.
        ASSERT_LE(r2, 1.0f + 1e-5f);
        if (r2 > 0.5f) ++outerHalf;
    }
    // Uniform over the disc: the ring beyond r^2 = 0.5 holds half the area.
    EXPECT_NEAR(static_cast<double>(outerHalf) / kDraws, 0.5, 0.05);
}

TEST(ScriptedRandom, QueuedIntsAreClampedIntoTheRange) {
    engine::ScriptedRandom random;
    for (int v : {0, 99, -5, 3, 7}) random.QueueInt(v);
    EXPECT_EQ(random.Range(1, 16), 1);   // 0 -> lowest
    EXPECT_EQ(random.Range(1, 16), 15);  // 99 -> highest below max
    // The third queued value, -5, is raised to 0; the 3 after it is the highest allowed and passes
    // unchanged.
    EXPECT_EQ(random.Range(0, 4), 0);
    EXPECT_EQ(random.Range(0, 4), 3);
    EXPECT_EQ(random.Range(4, 4), 4);  // empty range: min, and the value is used up
    EXPECT_EQ(random.PendingInts(), 0u);
}

TEST(ScriptedRandom, QueuedFloatsAreClampedToTheClosedRange) {
    engine::ScriptedRandom random;
    for (float v : {2.0f, -1.0f, 0.25f}) random.QueueFloat(v);
    // 2.0 becomes exactly 1.0, because the upper bound of a float range can be drawn, unlike that
    // of an int range.
    EXPECT_EQ(random.Range(0.0f, 1.0f), 1.0f);
    EXPECT_EQ(random.Range(0.0f, 1.0f), 0.0f);
    EXPECT_EQ(random.Range(0.0f, 1.0f), 0.25f);
}

TEST(ScriptedRandom, AnEmptyQueueFallsBackToSeedOne) {
    engine::ScriptedRandom random;
    auto seeded = engine::MakeSeededRandom(1);
    // Both sides must draw in the same order, int then float, for the sequences to match.
    EXPECT_EQ(random.Range(0, 1000), seeded->Range(0, 1000));
    EXPECT_EQ(random.Range(0.0f, 1.0f), seeded->Range(0.0f, 1.0f));
}

TEST(ScriptedRandom, InsideUnitCircleTakesRadiusThenAngle) {
    engine::ScriptedRandom random;
    random.QueueFloat(1.0f);  // radius^2
    random.QueueFloat(0.0f);  // angle
    // Radius 1 at angle 0 gives the point (1, 0). Swapping the two draws would give radius 0 and
    // put the point at the centre.
    const engine::Vec2 p = random.InsideUnitCircle();
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_NEAR(p.y, 0.0f, 1e-6f);
}

}  // namespace
