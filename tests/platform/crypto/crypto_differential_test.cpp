/*
 * Feeds the same random input to the portable backend and to OpenSSL and expects equal results,
 * including equal error messages. The fixture looks OpenSSL up in the list of backends and skips
 * the tests when it is absent. Inputs come from one generator per test, so each draw depends on
 * the draws before it. Decrypt() turns a refusal into a value, which lets failures be compared
 * just like plain bytes.
 */
#include "crypto_test_bytes.hpp"
#include "platform/crypto/crypto_backend.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>

// Our portable primitives against OpenSSL's on many random inputs. The seed
// is fixed and printed with every failure, so a failure repeats.
namespace {

namespace crypto = platform::crypto;
using crypto::Bytes;
using crypto::CryptoBackend;
using crypto_test::RandomBytes;

constexpr std::uint64_t kSeed = 20240917;
// Inclusive: the length loop runs up to it, and the modulus below adds one to be able to reach it.
constexpr std::size_t kMaxLength = 300;

class PortableAgainstOpenSsl : public ::testing::Test {
protected:
    void SetUp() override {
        for (const CryptoBackend* backend : crypto::AvailableBackends()) {
            if (backend->name == "OpenSSL") mOpenSsl = backend;
        }
        // Skipping in SetUp keeps the test body from running, so openssl() is never called with
        // the pointer still null.
        if (mOpenSsl == nullptr) GTEST_SKIP() << "this build has no OpenSSL to compare with";
    }

    const CryptoBackend& openssl() const { return *mOpenSsl; }
    const CryptoBackend& portable() const { return crypto::PortableBackend(); }

    // GoogleTest builds a new fixture for each test, so each starts from the seed whatever ran
    // before. Adding or moving a draw changes the later inputs of that test only.
    std::mt19937_64 mRandom{kSeed};

private:
    const CryptoBackend* mOpenSsl = nullptr;
};

// The plain bytes, or the message of the CryptoError.
using Outcome = std::variant<Bytes, std::string>;

// An exception of another type passes through and fails the test.
Outcome Decrypt(const CryptoBackend& backend, const Bytes& key, const Bytes& cipher) {
    try {
        return backend.aes256EcbDecrypt(key, cipher);
    } catch (const crypto::CryptoError& error) {
        return std::string(error.what());
    }
}

TEST_F(PortableAgainstOpenSsl, HashesAndCipherAgreeOnEveryLength) {
    for (std::size_t length = 0; length <= kMaxLength; ++length) {
        SCOPED_TRACE(::testing::Message() << "seed " << kSeed << ", length " << length);
        const Bytes data = RandomBytes(mRandom, length);
        EXPECT_EQ(portable().sha256(data), openssl().sha256(data));
        EXPECT_EQ(portable().md5(data), openssl().md5(data));

        const Bytes aesKey = RandomBytes(mRandom, 32);
        // OpenSSL's ciphertext is the reference for both directions, so a portable encrypt and
        // decrypt that were wrong in the same way could not hide each other.
        const Bytes cipher = openssl().aes256EcbEncrypt(aesKey, data);
        EXPECT_EQ(portable().aes256EcbEncrypt(aesKey, data), cipher);
        EXPECT_EQ(portable().aes256EcbDecrypt(aesKey, cipher), data);
    }
}

TEST_F(PortableAgainstOpenSsl, HmacAgreesOnKeysShorterAndLongerThanABlock) {
    // Runs from 0 to 136 bytes, past two 64-byte blocks, and so crosses 64, above which HMAC
    // hashes the key first.
    for (std::size_t keyLength = 0; keyLength <= 2 * 64 + 8; ++keyLength) {
        const Bytes key = RandomBytes(mRandom, keyLength);
        const Bytes data = RandomBytes(mRandom, mRandom() % (kMaxLength + 1));
        SCOPED_TRACE(::testing::Message()
                     << "seed " << kSeed << ", key " << keyLength << ", data " << data.size());
        EXPECT_EQ(portable().hmacSha256(key, data), openssl().hmacSha256(key, data));
    }
}

// Whole blocks encrypted without their padding block: the last plain block
// then stands in for the padding, valid or not, and both must accept the same
// ones and refuse the others with the same message.
TEST_F(PortableAgainstOpenSsl, DecryptAgreesOnEveryShapeOfPadding) {
    const Bytes key = RandomBytes(mRandom, 32);
    for (int last = 0; last < 256; ++last) {
        for (int damaged = -1; damaged < 16; ++damaged) {
            Bytes plain = RandomBytes(mRandom, 16 * (1 + mRandom() % 3));
            // Capped at one block, which the shortest plain text has. A last byte of 3 fills three
            // bytes; 200 fills sixteen and is still invalid padding.
            const std::size_t padding = std::min<std::size_t>(static_cast<std::size_t>(last), 16);
            std::fill(plain.end() - static_cast<std::ptrdiff_t>(padding), plain.end(),
                      static_cast<std::uint8_t>(last));
            // Matters for 0, where the fill above writes nothing.
            plain.back() = static_cast<std::uint8_t>(last);
            // Flips one bit in the last block. With a last byte of 3, damage at 13 breaks the
            // padding, while damage at 5 hits data and leaves it valid. With a last byte of 0,
            // damage at 15 makes it 1, which is valid.
            if (damaged >= 0) plain[plain.size() - 16 + static_cast<std::size_t>(damaged)] ^= 0x01;

            Bytes cipher = openssl().aes256EcbEncrypt(key, plain);
            cipher.resize(plain.size());  // drop the padding block
            SCOPED_TRACE(::testing::Message()
                         << "seed " << kSeed << ", last byte " << last << ", damaged " << damaged);
            EXPECT_EQ(Decrypt(portable(), key, cipher), Decrypt(openssl(), key, cipher));
        }
    }
}

TEST_F(PortableAgainstOpenSsl, DecryptAgreesOnRandomCiphertextsAndKeys) {
    for (int round = 0; round < 400; ++round) {
        // Every tenth key has a random length from 0 to 39, and every seventh ciphertext one from
        // 0 to 79. Both can be wrong in the same round, so the backends must also agree on which
        // fault they report first.
        const Bytes key = RandomBytes(mRandom, round % 10 == 0 ? mRandom() % 40 : 32);
        const Bytes cipher = RandomBytes(mRandom, round % 7 == 0 ? mRandom() % 80 : 16 * (mRandom() % 5));
        SCOPED_TRACE(::testing::Message() << "seed " << kSeed << ", round " << round);
        EXPECT_EQ(Decrypt(portable(), key, cipher), Decrypt(openssl(), key, cipher));
    }
}

}  // namespace
