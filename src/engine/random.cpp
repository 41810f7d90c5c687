#include "engine/random.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace engine {

namespace {

// mt19937_64 with our own range reduction: the standard distributions differ
// between libraries, and a seed must replay the same game everywhere.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : mEngine(seed) {}

    int Range(int min, int max) override {
        if (min >= max) return min;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        // Reject the top sliver so every value is equally likely.
        const std::uint64_t limit =
            std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
        std::uint64_t draw = mEngine();
        while (draw >= limit) draw = mEngine();
        return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
    }

    float Range(float min, float max) override {
        // 24 random bits over [0, 1], both ends included.
        constexpr double kSteps = (1u << 24) - 1;
        const double unit = static_cast<double>(mEngine() >> 40) / kSteps;
        const double value = static_cast<double>(min) + (static_cast<double>(max) - min) * unit;
        return std::clamp(static_cast<float>(value), std::min(min, max), std::max(min, max));
    }

private:
    std::mt19937_64 mEngine;
};

}  // namespace

Vec2 Random::InsideUnitCircle() {
    // Square root of a uniform radius keeps the density even over the disc;
    // always two draws, so scripted tests know what to queue.
    const float radius = std::sqrt(Range(0.0f, 1.0f));
    const float angle = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

std::unique_ptr<Random> MakeSeededRandom(std::uint64_t seed) {
    return std::make_unique<SeededRandom>(seed);
}

ScriptedRandom::ScriptedRandom() : mFallback(MakeSeededRandom(1)) {}

ScriptedRandom::~ScriptedRandom() = default;

int ScriptedRandom::Range(int min, int max) {
    if (mInts.empty()) return mFallback->Range(min, max);
    const int value = mInts.front();
    mInts.pop_front();
    if (min >= max) return min;
    return std::clamp(value, min, max - 1);
}

float ScriptedRandom::Range(float min, float max) {
    if (mFloats.empty()) return mFallback->Range(min, max);
    const float value = mFloats.front();
    mFloats.pop_front();
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace engine
