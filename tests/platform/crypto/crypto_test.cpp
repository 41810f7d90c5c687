/*
 * Checks the Base64 functions and the constant-time comparison by known answers, round trips and
 * refusals. Encoding is strict in both directions: each malformed text has to end in a
 * CryptoError, not in partly decoded bytes. The malformed texts are parameters, so each one runs
 * and fails as a test of its own.
 */
#include "platform/crypto/crypto.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace crypto = platform::crypto;
using crypto::Bytes;

TEST(Crypto, Base64MatchesRfc4648Vectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    // Both directions use the same pair, so an encoder and decoder that share a mistake are still
    // caught.
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(crypto::Base64Encode(crypto::ToBytes(plain)), encoded);
        EXPECT_EQ(crypto::ToString(crypto::Base64Decode(encoded)), plain);
    }
}

TEST(Crypto, Base64RoundTripsEveryByteValue) {
    Bytes all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<std::uint8_t>(b));
    // 37 leaves a remainder of 1 when divided by 3, so successive sizes go through no padding, two
    // padding characters and one.
    for (std::size_t size = 0; size <= all.size(); size += 37) {
        const std::span<const std::uint8_t> part = std::span(all).first(size);
        const std::string text = crypto::Base64Encode(part);
        // Each started group of three bytes gives four characters: 37 bytes give 39 / 3 * 4 = 52.
        EXPECT_EQ(text.size(), (size + 2) / 3 * 4);
        EXPECT_EQ(crypto::Base64Decode(text), Bytes(part.begin(), part.end()));
    }
}

class MalformedBase64 : public ::testing::TestWithParam<const char*> {};

TEST_P(MalformedBase64, Throws) {
    EXPECT_THROW(crypto::Base64Decode(GetParam()), crypto::CryptoError);
}

// In "Zh==" the second character carries four bits that belong to no byte, and they must be zero.
// "Zg==" is the valid spelling of the same byte, so accepting both would give one value two
// encodings.
INSTANTIATE_TEST_SUITE_P(Texts, MalformedBase64,
                         ::testing::Values("Zg=",        // length not a multiple of four
                                           "Zm9vY",      //
                                           "Zm9v!A==",   // character outside the alphabet
                                           "Zm9v YmFy",  // whitespace
                                           "Zm9-",       // URL-safe alphabet
                                           "Zg=a",       // padding in the middle
                                           "Z===",       // too much padding
                                           "====",       //
                                           "Zh==",       // leftover bits set
                                           "Zm9=",       //
                                           "Zm9vYmFy\n"));

TEST(Crypto, EqualConstantTimeComparesContentAndLength) {
    const Bytes a = crypto::ToBytes("tag-value");
    EXPECT_TRUE(crypto::EqualConstantTime(a, crypto::ToBytes("tag-value")));
    // Differs in the last byte only, so a comparison that stops early would miss it. The next line
    // is a true prefix, which only the length tells apart.
    EXPECT_FALSE(crypto::EqualConstantTime(a, crypto::ToBytes("tag-valuf")));
    EXPECT_FALSE(crypto::EqualConstantTime(a, crypto::ToBytes("tag-valu")));
    EXPECT_TRUE(crypto::EqualConstantTime(Bytes{}, Bytes{}));
}

}  // namespace
