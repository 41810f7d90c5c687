/*
 * Derives the configuration key from the deployment's secrets and converts text between plain and
 * encrypted form. LoadSecrets supplies the salt and password, ConfigKey hashes them into a 32-byte
 * key, and the caller passes that key to Decrypt or Encrypt. No state is kept here; the secrets
 * belong to the caller.
 */
#include "data/crypto_util.hpp"

#include "platform/deployment/deployment_settings.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bunstack {

namespace crypto = platform::crypto;

CryptoUtil::Secrets CryptoUtil::LoadSecrets(const platform::DeploymentSettings& settings) {
    Secrets secrets{settings.GetBytes(SALT_POINTER), settings.GetBytes(PASSWORD_POINTER)};
    // A wrong salt length stops here, with the setting named in the message, before a key is
    // derived from it.
    if (secrets.salt.size() != SALT_SIZE) {
        throw std::invalid_argument("deployment setting " + std::string(SALT_POINTER) + " holds " +
                                    std::to_string(secrets.salt.size()) + " bytes, expected " +
                                    std::to_string(SALT_SIZE));
    }
    return secrets;
}

CryptoUtil::Bytes CryptoUtil::KeyDerive(Bytes& src, std::span<const std::uint8_t> salt) {
    if (src.size() > SALT_SIZE) {
        if (salt.size() != SALT_SIZE) {
            throw std::invalid_argument("KeyDerive: salt of " + std::to_string(salt.size()) +
                                        " bytes, expected " + std::to_string(SALT_SIZE));
        }
        // The size test above guarantees room for the four bytes. The caller's array stays
        // changed, but a second call with the same salt writes the same bytes and gives the same
        // key.
        std::copy(salt.begin(), salt.end(), src.begin());
    }
    return crypto::Sha256(src);
}

// The secrets can't be const, because KeyDerive may write the salt into the password.
CryptoUtil::Bytes CryptoUtil::ConfigKey(Secrets& secrets) {
    return KeyDerive(secrets.porchhollowPassword, secrets.salt);
}

platform::MaskedString CryptoUtil::Decrypt(std::string_view toDecrypt, std::span<const std::uint8_t> key32) {
    const Bytes plain = DecryptByteToByte(toDecrypt, key32);
    return platform::MaskedString(crypto::ToString(plain));
}

std::string CryptoUtil::Encrypt(const platform::MaskedString& toEncrypt,
                                std::span<const std::uint8_t> key32) {
    return EncryptByteToString(crypto::ToBytes(toEncrypt.Get()), key32);
}

std::string CryptoUtil::EncryptByteToString(std::span<const std::uint8_t> toEncryptArray,
                                            std::span<const std::uint8_t> key32) {
    return crypto::Base64Encode(crypto::Aes256EcbEncrypt(key32, toEncryptArray));
}

CryptoUtil::Bytes CryptoUtil::DecryptByteToByte(std::string_view toDecrypt,
                                                std::span<const std::uint8_t> key32) {
    // Undoes EncryptByteToString in reverse order: Base64 first, then AES.
    return crypto::Aes256EcbDecrypt(key32, crypto::Base64Decode(toDecrypt));
}

CryptoUtil::Bytes CryptoUtil::Base64EncodeBytes(std::span<const std::uint8_t> inputBytes) {
    const double estimate = std::trunc(static_cast<double>(inputBytes.size()) * 4.0 / 3.0);
    // Rounds up to whole groups of four characters: 10 bytes give 13, then ceil(13 / 4) * 4 = 16.
    // Working in double keeps the multiplication from overflowing an integer, and the limit is
    // tested before any encoding is done.
    const double length = std::ceil(estimate / 4.0) * 4.0;
    if (length >= 2147483648.0) {
        throw std::overflow_error("Base64EncodeBytes: " + std::to_string(inputBytes.size()) +
                                  " bytes encode past 2^31 characters");
    }
    return crypto::ToBytes(crypto::Base64Encode(inputBytes));
}

}  // namespace bunstack
