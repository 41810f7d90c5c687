#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::crypto {

// The message framing MD5 and SHA-256 share: bytes are gathered into 64-byte
// blocks for the compression function, and the message is closed with 0x80,
// zeros and its length in bits as a 64-bit number (big-endian for SHA-256,
// little-endian for MD5) so it ends on a block boundary.
class BlockFramer {
public:
    static constexpr std::size_t kBlockBytes = 64;
    using Block = std::span<const std::uint8_t, kBlockBytes>;

    // compress(Block) is called once for every completed block.
    template <typename Compress>
    void Update(std::span<const std::uint8_t> data, Compress&& compress) {
        mLengthBytes += data.size();
        while (!data.empty()) {
            if (mFill == 0 && data.size() >= kBlockBytes) {
                compress(data.template first<kBlockBytes>());
                data = data.subspan(kBlockBytes);
                continue;
            }
            const std::size_t take = std::min(kBlockBytes - mFill, data.size());
            std::copy_n(data.begin(), take, mBlock.begin() + static_cast<std::ptrdiff_t>(mFill));
            mFill += take;
            data = data.subspan(take);
            if (mFill == kBlockBytes) {
                compress(Block(mBlock));
                mFill = 0;
            }
        }
    }

    template <typename Compress>
    void Finish(std::endian lengthOrder, Compress&& compress) {
        const std::uint64_t lengthBits = mLengthBytes * 8;
        mBlock[mFill++] = 0x80;
        if (mFill > kBlockBytes - 8) {
            std::fill(mBlock.begin() + static_cast<std::ptrdiff_t>(mFill), mBlock.end(), std::uint8_t{0});
            compress(Block(mBlock));
            mFill = 0;
        }
        std::fill(mBlock.begin() + static_cast<std::ptrdiff_t>(mFill), mBlock.end() - 8, std::uint8_t{0});
        for (std::size_t i = 0; i < 8; ++i) {
            const std::size_t shift = lengthOrder == std::endian::big ? 56 - 8 * i : 8 * i;
            mBlock[kBlockBytes - 8 + i] = static_cast<std::uint8_t>(lengthBits >> shift);
        }
        compress(Block(mBlock));
        mFill = 0;
        mLengthBytes = 0;
    }

private:
    std::array<std::uint8_t, kBlockBytes> mBlock{};
    std::size_t mFill = 0;
    std::uint64_t mLengthBytes = 0;
};

}  // namespace platform::crypto
