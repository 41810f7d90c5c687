#pragma once

#include "platform/crypto/block_hash.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace platform::crypto {

// MD5 (RFC 1321). It is broken for integrity: it serves only where an outside
// format asks for it (the ad network's test-device id).
struct Md5Compression {
    static constexpr std::endian kOrder = std::endian::little;
    static constexpr std::array<std::uint32_t, 4> kInitial = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    static void Compress(std::array<std::uint32_t, 4>& state, std::span<const std::uint8_t, 64> block);
};

using Md5Hash = BlockHash<Md5Compression>;

}  // namespace platform::crypto
