/*
 * Checks the encryption helpers by round trips, by output sizes and by comparison with the
 * platform's own SHA-256 and Base64. A key is derived by overwriting the start of the password
 * with the salt and hashing the result, and that key then drives both encryption and decryption.
 * Because the derivation changes the caller's password array, several tests look at that array
 * afterwards or derive from it a second time. The last tests cover failing input and loading the
 * salt and password from the deployment settings.
 */
#include "data/crypto_util.hpp"

#include "platform/deployment/deployment_settings.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace bunstack {
namespace {

namespace crypto = platform::crypto;
using Bytes = CryptoUtil::Bytes;

const Bytes kSalt{0x11, 0x22, 0x33, 0x44};

// The password has to be a local, writable array because KeyDerive writes the salt into it. Each
// call starts from a new copy and so returns the same 32-byte key.
Bytes TestKey() {
    Bytes password = crypto::ToBytes("porchhollow");
    return CryptoUtil::KeyDerive(password, kSalt);
}

TEST(CryptoUtil, DecryptInvertsEncrypt) {
    const Bytes key = TestKey();
    // The lengths sit around the 16-byte block: nothing, one byte, exactly one block, and 300
    // bytes, which pad to 304 or 19 blocks. The Korean and Japanese text checks that multi-byte
    // characters survive as plain bytes.
    const std::string texts[] = {"",
                                 "a",
                                 "ca-app-pub-0000000000000000~0000000000",
                                 "0123456789abcdef",
                                 "https://example.invalid/page?x=1&y=2",
                                 "버거 バーガー",
                                 std::string(300, 'z')};
    for (const std::string& text : texts) {
        const std::string cipher = CryptoUtil::Encrypt(platform::MaskedString(text), key);
        EXPECT_EQ(CryptoUtil::Decrypt(cipher, key).Get(), text) << text;
        EXPECT_EQ(CryptoUtil::DecryptByteToByte(cipher, key), crypto::ToBytes(text)) << text;
    }
}

// Padding always adds 1 to 16 bytes, and Base64 turns each started group of 3 bytes into 4
// characters. So 15 bytes become 16 and then 24 characters, while 16 bytes become 32 and then 44.
TEST(CryptoUtil, CipherTextLengths) {
    const Bytes key = TestKey();
    // Empty plain text: one padding block, 16 bytes, 24 Base64 characters.
    EXPECT_EQ(CryptoUtil::Encrypt(platform::MaskedString(""), key).size(), 24u);
    // Exactly one block of plain text gains a full padding block: 32 bytes, 44 characters.
    const std::string sixteen = "0123456789abcdef";
    const std::string cipher = CryptoUtil::EncryptByteToString(crypto::ToBytes(sixteen), key);
    EXPECT_EQ(cipher.size(), 44u);
    EXPECT_EQ(crypto::Base64Decode(cipher).size(), 32u);
    EXPECT_EQ(CryptoUtil::Encrypt(platform::MaskedString("0123456789abcde"), key).size(), 24u);
}

TEST(CryptoUtil, KeyDeriveSaltsTheSourceInPlace) {
    Bytes password = crypto::ToBytes("porchhollow");  // 11 bytes
    // The first four of the 11 bytes are replaced by the salt and the other seven stay. Salting
    // again writes the same four bytes over themselves, which is why a second call on the changed
    // array gives the same key.
    const Bytes first = CryptoUtil::KeyDerive(password, kSalt);
    EXPECT_EQ(Bytes(password.begin(), password.begin() + 4), kSalt);
    EXPECT_EQ(Bytes(password.begin() + 4, password.end()), crypto::ToBytes("hhollow"));
    EXPECT_EQ(CryptoUtil::KeyDerive(password, kSalt), first);  // same key again from the salted array
    EXPECT_EQ(first.size(), 32u);

    // Rebuilds the hashed input by hand, salt first and then the untouched tail, to pin down that
    // the key is one plain SHA-256 of those 11 bytes.
    Bytes expectedSource = kSalt;
    for (char c : std::string("hhollow")) expectedSource.push_back(static_cast<std::uint8_t>(c));
    EXPECT_EQ(first, crypto::Sha256(expectedSource));

    // The password's first four bytes never reach the digest.
    Bytes other = crypto::ToBytes("XXXXhhollow");
    EXPECT_EQ(CryptoUtil::KeyDerive(other, kSalt), first);
}

// The salt is written only when the source is longer than the salt. Four bytes are hashed as they
// are; five is the shortest source that gets salted, and only its last byte, 5, survives.
TEST(CryptoUtil, KeyDeriveLeavesShortSourcesAlone) {
    Bytes four{1, 2, 3, 4};
    const Bytes key = CryptoUtil::KeyDerive(four, kSalt);
    EXPECT_EQ(four, (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(key, crypto::Sha256(Bytes{1, 2, 3, 4}));

    Bytes five{1, 2, 3, 4, 5};
    EXPECT_EQ(CryptoUtil::KeyDerive(five, kSalt), crypto::Sha256(Bytes{0x11, 0x22, 0x33, 0x44, 5}));
}

TEST(CryptoUtil, Base64EncodeBytesLengths) {
    // The output length is 4 for each started group of 3 bytes: 7 bytes make 3 groups and 12
    // characters, 100 bytes make 34 groups and 136. Empty input gives empty output.
    const std::pair<std::size_t, std::size_t> lengths[] = {{0, 0}, {1, 4}, {2, 4},  {3, 4},    {4, 8},
                                                           {5, 8}, {6, 8}, {7, 12}, {100, 136}};
    for (const auto& [in, out] : lengths) {
        const Bytes input(in, 0xab);
        const Bytes encoded = CryptoUtil::Base64EncodeBytes(input);
        EXPECT_EQ(encoded.size(), out) << in << " bytes";
        EXPECT_EQ(crypto::ToString(encoded), crypto::Base64Encode(input));
    }
    EXPECT_EQ(crypto::ToString(CryptoUtil::Base64EncodeBytes(crypto::ToBytes("Man"))), "TWFu");
}

TEST(CryptoUtil, DecipheringFailuresThrow) {
    const Bytes key = TestKey();
    const std::string cipher = CryptoUtil::Encrypt(platform::MaskedString("ad unit"), key);
    Bytes wrongKey = key;
    // Flipping the bits of one byte keeps the key at 32 bytes, so this failure comes from the
    // key's content and not from its size, which the last case covers.
    wrongKey[0] ^= 0xff;
    EXPECT_THROW(CryptoUtil::Decrypt(cipher, wrongKey), crypto::CryptoError);      // bad padding
    EXPECT_THROW(CryptoUtil::Decrypt("not*base64!", key), crypto::CryptoError);    // malformed text
    EXPECT_THROW(CryptoUtil::Decrypt("AAAA", key), crypto::CryptoError);           // 3 bytes, no block
    EXPECT_THROW(CryptoUtil::Decrypt(cipher, Bytes(16, 1)), crypto::CryptoError);  // not an AES-256 key
}

TEST(CryptoUtil, SecretsComeFromTheDeploymentSettings) {
    const auto file = std::filesystem::path(BUNSTACK_TEST_ASSETS_DIR) / "config" / "deployment.json";
    CryptoUtil::Secrets first = CryptoUtil::LoadSecrets(platform::DeploymentSettings::Load(file));
    // Loaded separately because ConfigKey salts the password inside the Secrets it is given. This
    // second copy is still unsalted when its key is compared with the first.
    CryptoUtil::Secrets second = CryptoUtil::LoadSecrets(platform::DeploymentSettings::Load(file));
    EXPECT_EQ(first.salt.size(), CryptoUtil::SALT_SIZE);
    EXPECT_EQ(first.porchhollowPassword.size(), 11u);
    const Bytes key = CryptoUtil::ConfigKey(first);
    EXPECT_EQ(CryptoUtil::ConfigKey(second), key);  // the same key every run
    EXPECT_EQ(CryptoUtil::ConfigKey(first), key);   // and again from the salted password
}

TEST(CryptoUtil, ASaltOfTheWrongSizeIsRefused) {
    // Four Base64 characters without padding carry 3 bytes, which is not SALT_SIZE. The refusal
    // comes on loading, before any key is derived, and as invalid_argument instead of the
    // CryptoError used for failed deciphering.
    const platform::DeploymentSettings settings(
        nlohmann::json{{"cipher", {{"salt", "AQID"}, {"password", "S4Q0IddgfPnzQ+7="}}}}, "test");
    EXPECT_THROW(CryptoUtil::LoadSecrets(settings), std::invalid_argument);
}

}  // namespace
}  // namespace bunstack
