#pragma once

#include "platform/crypto/block_framer.hpp"

#include <array>
#include <cstdint>
#include <span>

namespace platform::crypto {

// MD5 (RFC 1321), fed in pieces of any size. Finish returns the digest and
// starts the hash over. MD5 is broken for integrity: it serves only where an
// outside format asks for it (the ad network's test-device id).
class Md5Hash {
public:
    static constexpr std::size_t kDigestBytes = 16;
    using Digest = std::array<std::uint8_t, kDigestBytes>;

    Md5Hash& Update(std::span<const std::uint8_t> data);
    Digest Finish();

    static Digest Of(std::span<const std::uint8_t> data) { return Md5Hash().Update(data).Finish(); }

private:
    void Compress(BlockFramer::Block block);

    static constexpr std::array<std::uint32_t, 4> kInitial = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<std::uint32_t, 4> mState = kInitial;
    BlockFramer mFramer;
};

}  // namespace platform::crypto
