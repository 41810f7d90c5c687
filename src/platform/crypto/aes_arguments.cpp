/*
 * Turns bad AES keys, ciphertexts and padding into CryptoError, with the operation's name at the
 * front of each message.
 */
#include "platform/crypto/aes_arguments.hpp"

#include "platform/crypto/crypto.hpp"

#include <string>

namespace platform::crypto {

namespace {

constexpr std::size_t kAesKeyBytes = 32;
constexpr std::size_t kAesBlockBytes = 16;

}  // namespace

void CheckAesKey(std::span<const std::uint8_t> key, std::string_view what) {
    if (key.size() != kAesKeyBytes) {
        throw CryptoError(std::string(what) + ": key is " + std::to_string(key.size()) +
                          " bytes, AES-256 needs 32");
    }
}

void CheckAesCiphertext(std::span<const std::uint8_t> cipher) {
    if (cipher.size() % kAesBlockBytes != 0) {
        throw CryptoError(std::string(kAesDecrypt) + ": ciphertext of " + std::to_string(cipher.size()) +
                          " bytes is not a multiple of 16");
    }
    // Zero passes the multiple-of-16 test, so empty input needs its own check. PKCS#7 adds at
    // least one byte, so even an empty plaintext encrypts to one 16-byte block.
    if (cipher.empty()) {
        throw CryptoError(std::string(kAesDecrypt) + ": empty ciphertext has no padding block");
    }
}

void ThrowBadPadding() {
    throw CryptoError(std::string(kAesDecrypt) + ": bad padding (wrong key or damaged ciphertext)");
}

}  // namespace platform::crypto
