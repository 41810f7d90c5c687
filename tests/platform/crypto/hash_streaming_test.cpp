#include "crypto_test_bytes.hpp"
#include "platform/crypto/md5_hash.hpp"
#include "platform/crypto/sha256_hash.hpp"

#include <gtest/gtest.h>

#include <random>

// The portable hashes fed in pieces: every way of cutting a message gives the
// digest of the whole, and a finished hash starts over.
namespace {

namespace crypto = platform::crypto;
using crypto::Bytes;
using crypto_test::RandomBytes;

constexpr std::uint64_t kSeed = 7;

template <typename Hash>
void ExpectPiecesGiveTheWhole() {
    std::mt19937_64 random(kSeed);
    Hash hash;
    for (std::size_t length = 0; length <= 300; ++length) {
        const Bytes message = RandomBytes(random, length);
        const auto whole = Hash::Of(message);
        std::span<const std::uint8_t> rest(message);
        while (!rest.empty()) {
            const std::size_t piece = std::min<std::size_t>(rest.size(), random() % 130);
            hash.Update(rest.first(piece));
            rest = rest.subspan(piece);
        }
        // The same object for every message: Finish must leave it fresh.
        EXPECT_EQ(hash.Finish(), whole) << "seed " << kSeed << ", length " << length;
    }
}

TEST(HashStreaming, Sha256PiecesGiveTheDigestOfTheWhole) {
    ExpectPiecesGiveTheWhole<crypto::Sha256Hash>();
}

TEST(HashStreaming, Md5PiecesGiveTheDigestOfTheWhole) {
    ExpectPiecesGiveTheWhole<crypto::Md5Hash>();
}

}  // namespace
