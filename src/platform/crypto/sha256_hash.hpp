#pragma once

#include "platform/crypto/block_framer.hpp"

#include <array>
#include <cstdint>
#include <span>

namespace platform::crypto {

// SHA-256 (FIPS 180-4), fed in pieces of any size. Finish returns the digest
// and starts the hash over, so one object can hash message after message.
class Sha256Hash {
public:
    static constexpr std::size_t kDigestBytes = 32;
    static constexpr std::size_t kBlockBytes = BlockFramer::kBlockBytes;
    using Digest = std::array<std::uint8_t, kDigestBytes>;

    Sha256Hash& Update(std::span<const std::uint8_t> data);
    Digest Finish();

    static Digest Of(std::span<const std::uint8_t> data) { return Sha256Hash().Update(data).Finish(); }

private:
    void Compress(BlockFramer::Block block);

    static constexpr std::array<std::uint32_t, 8> kInitial = {
        0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
    };
    std::array<std::uint32_t, 8> mState = kInitial;
    BlockFramer mFramer;
};

}  // namespace platform::crypto
