#pragma once

#include <cstdint>

namespace bunstack::artgen {

// Small deterministic generator (SplitMix64) so every run paints the same texels.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : mState(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (mState += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform integer in [min, max).
    int Range(int min, int max) {
        if (max <= min) {
            return min;
        }
        return min + static_cast<int>(Next() % static_cast<std::uint64_t>(max - min));
    }

    bool Chance(int percent) { return Range(0, 100) < percent; }

private:
    std::uint64_t mState;
};

}  // namespace bunstack::artgen
