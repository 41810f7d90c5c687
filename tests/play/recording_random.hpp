#pragma once

#include "engine/random.hpp"

#include <deque>
#include <utility>
#include <vector>

namespace bunstack::testing {

// Answers Range(int) from a queue (clamped into [min, max) like ScriptedRandom),
// falling back to a seeded source, and records every call's bounds so a test
// can check the order of the draws.
class RecordingRandom final : public engine::Random {
public:
    explicit RecordingRandom(std::uint64_t seed = 1) : mFallback(engine::MakeSeededRandom(seed)) {}

    void Queue(std::initializer_list<int> values) { mInts.insert(mInts.end(), values); }

    int Range(int min, int max) override {
        calls.emplace_back(min, max);
        if (mInts.empty()) return mFallback->Range(min, max);
        const int value = mInts.front();
        mInts.pop_front();
        if (min >= max) return min;
        return value < min ? min : (value >= max ? max - 1 : value);
    }
    float Range(float min, float max) override { return mFallback->Range(min, max); }

    std::size_t Pending() const { return mInts.size(); }

    std::vector<std::pair<int, int>> calls;

private:
    std::deque<int> mInts;
    std::unique_ptr<engine::Random> mFallback;
};

}  // namespace bunstack::testing
