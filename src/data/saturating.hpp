#pragma once

#include <limits>

namespace bunstack {

// Counters (coins, counts, scores) stop at the ends of int instead of
// wrapping round: a fortune of coins stays a fortune.
constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace bunstack
