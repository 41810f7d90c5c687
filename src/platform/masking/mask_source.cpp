#include "platform/masking/mask_source.hpp"

#include <random>

namespace platform {

namespace {

std::uint64_t SplitMix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::uint64_t ProcessSeed() {
    // Set once, read-only afterwards: a fresh value per run keeps memory
    // scanners from learning a fixed mask.
    static const std::uint64_t seed = [] {
        std::random_device device;
        return (std::uint64_t{device()} << 32) ^ device();
    }();
    return seed;
}

}  // namespace

std::uint64_t NextMask(std::uint64_t salt) {
    return SplitMix64(ProcessSeed() ^ SplitMix64(salt));
}

}  // namespace platform
