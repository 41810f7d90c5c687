#pragma once

#include "platform/crypto/block_hash.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace platform::crypto {

// SHA-256 (FIPS 180-4).
struct Sha256Compression {
    static constexpr std::endian kOrder = std::endian::big;
    // The first 32 bits of the fractional parts of the square roots of the first 8 primes.
    static constexpr std::array<std::uint32_t, 8> kInitial = {
        0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
    };
    static void Compress(std::array<std::uint32_t, 8>& state, std::span<const std::uint8_t, 64> block);
};

using Sha256Hash = BlockHash<Sha256Compression>;

}  // namespace platform::crypto
