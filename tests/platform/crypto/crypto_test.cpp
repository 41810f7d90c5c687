#include "platform/crypto/crypto.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace crypto = platform::crypto;
using crypto::Bytes;

Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

std::string HexOf(std::string_view text, Bytes (*digest)(std::span<const std::uint8_t>)) {
    return crypto::ToHex(digest(crypto::ToBytes(text)));
}

TEST(Crypto, Sha256MatchesFips180Vectors) {
    EXPECT_EQ(HexOf("abc", crypto::Sha256),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(HexOf("", crypto::Sha256), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(HexOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", crypto::Sha256),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Crypto, Md5MatchesRfc1321Vectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, hex] : cases) EXPECT_EQ(HexOf(text, crypto::Md5), hex) << '"' << text << '"';
}

TEST(Crypto, HmacSha256MatchesRfc4231Cases1And2) {
    EXPECT_EQ(crypto::ToHex(crypto::HmacSha256(Bytes(20, 0x0b), crypto::ToBytes("Hi There"))),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(crypto::ToHex(crypto::HmacSha256(crypto::ToBytes("Jefe"),
                                               crypto::ToBytes("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, Aes256FirstBlockMatchesFips197AppendixC3) {
    const Bytes key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const Bytes plain = FromHex("00112233445566778899aabbccddeeff");
    const Bytes cipher = crypto::Aes256EcbEncrypt(key, plain);
    ASSERT_EQ(cipher.size(), 32u);  // one data block and a full padding block
    EXPECT_EQ(crypto::ToHex(std::span(cipher).first(16)), "8ea2b7ca516745bfeafc49904b496089");
    EXPECT_EQ(crypto::Aes256EcbDecrypt(key, cipher), plain);
}

TEST(Crypto, AesRoundTripsAndPadsToWholeBlocks) {
    const Bytes key = crypto::Sha256(crypto::ToBytes("key"));
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 100u}) {
        const Bytes plain(size, 0x5A);
        const Bytes cipher = crypto::Aes256EcbEncrypt(key, plain);
        EXPECT_EQ(cipher.size(), (size / 16 + 1) * 16) << size;
        EXPECT_EQ(crypto::Aes256EcbDecrypt(key, cipher), plain) << size;
    }
}

TEST(Crypto, AesRejectsBadKeysLengthsAndPadding) {
    const Bytes key = crypto::Sha256(crypto::ToBytes("key"));
    const Bytes cipher =
        crypto::Aes256EcbEncrypt(key, crypto::ToBytes("ca-app-pub-0000000000000000~0000000000"));

    EXPECT_THROW(crypto::Aes256EcbEncrypt(Bytes(31, 1), cipher), crypto::CryptoError);
    EXPECT_THROW(crypto::Aes256EcbDecrypt(Bytes(16, 1), cipher), crypto::CryptoError);
    EXPECT_THROW(crypto::Aes256EcbDecrypt(key, std::span(cipher).first(cipher.size() - 1)),
                 crypto::CryptoError);
    EXPECT_THROW(crypto::Aes256EcbDecrypt(key, Bytes{}), crypto::CryptoError);

    const Bytes wrongKey = crypto::Sha256(crypto::ToBytes("other key"));
    try {
        crypto::Aes256EcbDecrypt(wrongKey, cipher);
        FAIL() << "a wrong key decrypted";
    } catch (const crypto::CryptoError& error) {
        EXPECT_NE(std::string(error.what()).find("padding"), std::string::npos) << error.what();
    }
}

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
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(crypto::Base64Encode(crypto::ToBytes(plain)), encoded);
        EXPECT_EQ(crypto::ToString(crypto::Base64Decode(encoded)), plain);
    }
}

TEST(Crypto, Base64RoundTripsEveryByteValue) {
    Bytes all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<std::uint8_t>(b));
    for (std::size_t size = 0; size <= all.size(); size += 37) {
        const std::span<const std::uint8_t> part = std::span(all).first(size);
        const std::string text = crypto::Base64Encode(part);
        EXPECT_EQ(text.size(), (size + 2) / 3 * 4);
        EXPECT_EQ(crypto::Base64Decode(text), Bytes(part.begin(), part.end()));
    }
}

class MalformedBase64 : public ::testing::TestWithParam<const char*> {};

TEST_P(MalformedBase64, Throws) {
    EXPECT_THROW(crypto::Base64Decode(GetParam()), crypto::CryptoError);
}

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
    EXPECT_FALSE(crypto::EqualConstantTime(a, crypto::ToBytes("tag-valuf")));
    EXPECT_FALSE(crypto::EqualConstantTime(a, crypto::ToBytes("tag-valu")));
    EXPECT_TRUE(crypto::EqualConstantTime(Bytes{}, Bytes{}));
}

}  // namespace
