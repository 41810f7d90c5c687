#pragma once

#include "platform/crypto/crypto.hpp"
#include "platform/masking/masked_string.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class DeploymentSettings;
}

namespace bunstack {

// Deciphers the configuration strings built into the deployment (ad ids, page
// links): AES-256-ECB with PKCS#7 under a SHA-256 key, Base64 text. Failures
// (bad Base64, wrong length, bad padding, a key that is not 32 bytes) throw
// platform::crypto::CryptoError; callers let them end the operation.
class CryptoUtil {
public:
    using Bytes = platform::crypto::Bytes;
    static constexpr std::size_t SALT_SIZE = 4;
    static constexpr std::string_view SALT_POINTER = "/cipher/salt";
    static constexpr std::string_view PASSWORD_POINTER = "/cipher/password";

    // The deployment's salt and built-in password, the same bytes every run.
    struct Secrets {
        Bytes salt;
        Bytes porchhollowPassword;
    };
    static Secrets LoadSecrets(const platform::DeploymentSettings& settings);

    // A source of five bytes or more gets its first four bytes overwritten
    // with the salt, in place; the key is SHA-256 of the whole array. Shorter
    // sources are hashed unchanged.
    static Bytes KeyDerive(Bytes& src, std::span<const std::uint8_t> salt);
    // KeyDerive(porchhollowPassword) with the deployment's salt.
    static Bytes ConfigKey(Secrets& secrets);

    static platform::MaskedString Decrypt(std::string_view toDecrypt, std::span<const std::uint8_t> key32);
    static std::string Encrypt(const platform::MaskedString& toEncrypt, std::span<const std::uint8_t> key32);
    static std::string EncryptByteToString(std::span<const std::uint8_t> toEncryptArray,
                                           std::span<const std::uint8_t> key32);
    static Bytes DecryptByteToByte(std::string_view toDecrypt, std::span<const std::uint8_t> key32);

    // The Base64 text of the input as bytes: 4 * ceil(n / 3) of them. Throws
    // std::overflow_error when that length would reach 2^31.
    static Bytes Base64EncodeBytes(std::span<const std::uint8_t> inputBytes);
};

}  // namespace bunstack
