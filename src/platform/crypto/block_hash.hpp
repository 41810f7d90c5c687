#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace platform::crypto {

// A hash built the way MD5 and SHA-256 are: 32-bit words of state, a
// compression function over 64-byte blocks, and the message closed with 0x80,
// zeros and its length in bits as a 64-bit number so it ends on a block
// boundary. The two differ in the compression and in byte order (the length
// and the digest words are big-endian for SHA-256, little-endian for MD5).
//
// Compression provides kOrder, kInitial (the state words) and
// Compress(state, block). Fed in pieces of any size; Finish returns the
// digest and starts the hash over, so one object can hash message after message.
template <typename Compression>
class BlockHash {
public:
    static constexpr std::size_t kBlockBytes = 64;
    static constexpr std::size_t kDigestBytes = Compression::kInitial.size() * 4;
    using State = std::remove_const_t<decltype(Compression::kInitial)>;
    using Block = std::span<const std::uint8_t, kBlockBytes>;
    using Digest = std::array<std::uint8_t, kDigestBytes>;

    BlockHash& Update(std::span<const std::uint8_t> data) {
        mLengthBytes += data.size();
        while (!data.empty()) {
            if (mFill == 0 && data.size() >= kBlockBytes) {
                Compression::Compress(mState, data.template first<kBlockBytes>());
                data = data.subspan(kBlockBytes);
                continue;
            }
            const std::size_t take = std::min(kBlockBytes - mFill, data.size());
            std::copy_n(data.begin(), take, mBlock.begin() + static_cast<std::ptrdiff_t>(mFill));
            mFill += take;
            data = data.subspan(take);
            if (mFill == kBlockBytes) {
                Compression::Compress(mState, Block(mBlock));
                mFill = 0;
            }
        }
        return *this;
    }

    Digest Finish() {
        const std::uint64_t lengthBits = mLengthBytes * 8;
        mBlock[mFill++] = 0x80;
        if (mFill > kBlockBytes - 8) {
            std::fill(mBlock.begin() + static_cast<std::ptrdiff_t>(mFill), mBlock.end(), std::uint8_t{0});
            Compression::Compress(mState, Block(mBlock));
            mFill = 0;
        }
        std::fill(mBlock.begin() + static_cast<std::ptrdiff_t>(mFill), mBlock.end() - 8, std::uint8_t{0});
        Store(lengthBits, 8, mBlock.data() + kBlockBytes - 8);
        Compression::Compress(mState, Block(mBlock));

        Digest digest{};
        for (std::size_t i = 0; i < mState.size(); ++i) Store(mState[i], 4, digest.data() + 4 * i);
        mState = Compression::kInitial;
        mFill = 0;
        mLengthBytes = 0;
        return digest;
    }

    static Digest Of(std::span<const std::uint8_t> data) { return BlockHash().Update(data).Finish(); }

private:
    // The low `bytes` bytes of value, in the hash's byte order.
    static void Store(std::uint64_t value, std::size_t bytes, std::uint8_t* out) {
        for (std::size_t i = 0; i < bytes; ++i) {
            const std::size_t shift = Compression::kOrder == std::endian::big ? 8 * (bytes - 1 - i) : 8 * i;
            out[i] = static_cast<std::uint8_t>(value >> shift);
        }
    }

    State mState = Compression::kInitial;
    std::array<std::uint8_t, kBlockBytes> mBlock{};
    std::size_t mFill = 0;
    std::uint64_t mLengthBytes = 0;
};

}  // namespace platform::crypto
