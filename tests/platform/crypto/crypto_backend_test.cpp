/*
 * Holds each cryptographic implementation in the build to the same published answers. The suite's
 * parameter is a pointer to a backend, and the test bodies reach its hashes, HMAC and AES through
 * backend(), so one table of vectors serves them all. Digests and ciphertexts are compared as hex,
 * and decryption is checked by getting the plain bytes back. The last test pins whole error texts,
 * so the backends have to word their refusals alike.
 */
#include "platform/crypto/crypto_backend.hpp"

#include "crypto_test_bytes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

namespace crypto = platform::crypto;
using crypto::Bytes;
using crypto::CryptoBackend;
using crypto_test::FromHex;

// The standard vectors, run on every implementation this build has.
class EveryBackend : public ::testing::TestWithParam<const CryptoBackend*> {
protected:
    const CryptoBackend& backend() const { return *GetParam(); }
};

// The hash is passed in, so one helper serves SHA-256 and MD5. ToHex has to give lowercase digits,
// because the expected strings are compared character by character.
std::string HexOf(CryptoBackend::Hash hash, std::string_view text) {
    return crypto::ToHex(hash(crypto::ToBytes(text)));
}

TEST_P(EveryBackend, Sha256MatchesFips180Vectors) {
    // The texts are std::string so that the last one can be built at run time. The 56-byte text is
    // there for its length: with the 0x80 byte and the 8-byte length it needs 65 bytes, one more
    // than a block, so the padding spills into a second block.
    const std::pair<std::string, const char*> cases[] = {
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmno"
         "pqrst"
         "nopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    // A failure names the length, not the text, which may be a million characters long.
    for (const auto& [text, hex] : cases)
        EXPECT_EQ(HexOf(backend().sha256, text), hex) << text.size() << " bytes";
}

TEST_P(EveryBackend, Md5MatchesRfc1321Vectors) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    // Cutting at 80 characters shows the longest of the short texts whole and keeps the
    // million-character one out of the log.
    for (const auto& [text, hex] : cases)
        EXPECT_EQ(HexOf(backend().md5, text), hex) << '"' << text.substr(0, 80) << '"';
}

TEST_P(EveryBackend, HmacSha256MatchesRfc4231Cases) {
    // The literals join with nothing between them. Their spaces are part of the RFC's message, and
    // changing one changes the expected digest.
    const std::string bigKeyData =
        "This is a test using a larger than block-size key and a larger than block-size data. The key needs "
        "to be "
        "hashed before being used by the HMAC algorithm.";
    struct Case {
        Bytes key;
        Bytes data;
        const char* hex;
    };
    const Case cases[] = {
        {Bytes(20, 0x0b), crypto::ToBytes("Hi There"),
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {crypto::ToBytes("Jefe"), crypto::ToBytes("what do ya want for nothing?"),
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {Bytes(20, 0xaa), Bytes(50, 0xdd),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {FromHex("0102030405060708090a0b0c0d0e0f10111213141516171819"), Bytes(50, 0xcd),
         "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        // Keys longer than SHA-256's 64-byte block are hashed first.
        {Bytes(131, 0xaa), crypto::ToBytes("Test Using Larger Than Block-Size Key - Hash Key First"),
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {Bytes(131, 0xaa), crypto::ToBytes(bigKeyData),
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    // The index is a position in this table, not the RFC's number: index 4 is the RFC's case 6, as
    // its case 5, a truncated tag, is left out.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(crypto::ToHex(backend().hmacSha256(cases[i].key, cases[i].data)), cases[i].hex)
            << "case " << i;
    }
}

TEST_P(EveryBackend, AesMatchesFips197AndSp800_38aVectors) {
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    const Case cases[] = {
        // FIPS 197, appendix C.3.
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
        // SP 800-38A, F.1.5 (ECB-AES256), four blocks.
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
         "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710",
         "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
         "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7"},
    };
    for (const Case& c : cases) {
        const Bytes key = FromHex(c.key);
        const Bytes plain = FromHex(c.plain);
        const Bytes cipher = backend().aes256EcbEncrypt(key, plain);
        // Whole blocks in, so PKCS#7 adds one full block of padding.
        ASSERT_EQ(cipher.size(), plain.size() + 16);
        EXPECT_EQ(crypto::ToHex(std::span(cipher).first(plain.size())), c.cipher);
        // Decryption gets the padding block too and must strip it, or the sizes would differ.
        EXPECT_EQ(backend().aes256EcbDecrypt(key, cipher), plain);
    }
}

TEST_P(EveryBackend, AesRoundTripsAndPadsToWholeBlocks) {
    // A SHA-256 digest is 32 bytes, exactly the key length AES-256 needs.
    const Bytes key = backend().sha256(crypto::ToBytes("key"));
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 100u}) {
        const Bytes plain(size, 0x5A);
        const Bytes cipher = backend().aes256EcbEncrypt(key, plain);
        // Padding adds 1 to 16 bytes, never none: 0 and 15 bytes give 16, 16 and 17 give 32, and
        // 100 gives 112.
        EXPECT_EQ(cipher.size(), (size / 16 + 1) * 16) << size;
        EXPECT_EQ(backend().aes256EcbDecrypt(key, cipher), plain) << size;
    }
}

TEST_P(EveryBackend, AesRejectsBadKeysLengthsAndPaddingWithClearMessages) {
    const Bytes key = backend().sha256(crypto::ToBytes("key"));
    // The text has 38 characters, so the ciphertext is 48 bytes; dropping one gives the 47 in the
    // message below.
    const Bytes cipher =
        backend().aes256EcbEncrypt(key, crypto::ToBytes("ca-app-pub-0000000000000000~0000000000"));
    // A wrong key turns the last block into noise, which could end in valid padding by chance.
    // Fixed keys and text give the same outcome on each run, so check the last case again after
    // changing any of them.
    const Bytes wrongKey = backend().sha256(crypto::ToBytes("other key"));
    struct Case {
        CryptoBackend::Cipher run;
        Bytes key;
        Bytes input;
        const char* message;
    };
    // The encrypt row passes the ciphertext as its plain input; only the key length matters there.
    // Zero bytes is a multiple of 16, so an empty ciphertext passes the length rule and needs a
    // refusal of its own.
    const Case cases[] = {
        {backend().aes256EcbEncrypt, Bytes(31, 1), cipher,
         "AES-256-ECB encrypt: key is 31 bytes, AES-256 needs 32"},
        {backend().aes256EcbDecrypt, Bytes(16, 1), cipher,
         "AES-256-ECB decrypt: key is 16 bytes, AES-256 needs 32"},
        {backend().aes256EcbDecrypt, key, Bytes(cipher.begin(), cipher.end() - 1),
         "AES-256-ECB decrypt: ciphertext of 47 bytes is not a multiple of 16"},
        {backend().aes256EcbDecrypt, key, Bytes{},
         "AES-256-ECB decrypt: empty ciphertext has no padding block"},
        {backend().aes256EcbDecrypt, wrongKey, cipher,
         "AES-256-ECB decrypt: bad padding (wrong key or damaged ciphertext)"},
    };
    for (const Case& c : cases) {
        try {
            c.run(c.key, c.input);
            // Reached only if the call returned. An exception of another type is not caught here
            // and fails the test through GoogleTest.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const crypto::CryptoError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// The backend's name becomes the end of the test name, so names must be unique and use only
// letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Crypto, EveryBackend, ::testing::ValuesIn(crypto::AvailableBackends()),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
