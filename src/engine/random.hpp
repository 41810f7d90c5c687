#pragma once

#include "engine/math.hpp"

#include <cstdint>
#include <deque>
#include <memory>

namespace engine {

// The game's source of randomness. Range(int) returns min <= r < max, and
// min when min >= max. Range(float) returns min <= r <= max.
class Random {
public:
    virtual ~Random() = default;
    virtual int Range(int min, int max) = 0;
    virtual float Range(float min, float max) = 0;
    Vec2 InsideUnitCircle();  // uniform over the disc, built on Range(float)
};

// Deterministic for a given seed.
std::unique_ptr<Random> MakeSeededRandom(std::uint64_t seed);

// Tests script the draws: each Range(int) takes the next queued int, clamped
// into [min, max) (so a test can queue "the lowest" as 0); each Range(float)
// the next queued float, clamped into [min, max]. When a queue is empty the
// fallback source (seeded with 1) answers.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom();
    ~ScriptedRandom() override;
    void QueueInt(int value) { mInts.push_back(value); }
    void QueueFloat(float value) { mFloats.push_back(value); }
    int Range(int min, int max) override;
    float Range(float min, float max) override;
    std::size_t PendingInts() const { return mInts.size(); }

private:
    std::deque<int> mInts;
    std::deque<float> mFloats;
    std::unique_ptr<Random> mFallback;
};

}  // namespace engine
