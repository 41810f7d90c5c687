#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The game's cryptographic primitives, typed. The hashes and the cipher run on
// OpenSSL's libcrypto, or on our own portable code in builds without OpenSSL
// (BUNSTACK_PORTABLE_CRYPTO; see crypto_backend.hpp); Base64 and the helpers
// are ours in both. Every failure throws CryptoError with a message that says
// what failed.
namespace platform::crypto {

using Bytes = std::vector<std::uint8_t>;

struct CryptoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Bytes ToBytes(std::string_view text);
std::string ToString(std::span<const std::uint8_t> bytes);
std::string ToHex(std::span<const std::uint8_t> bytes);

Bytes Sha256(std::span<const std::uint8_t> data);
Bytes Md5(std::span<const std::uint8_t> data);
Bytes HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data);

// AES-256 in ECB mode with PKCS#7 padding. The key must be 32 bytes.
// Decrypt throws on a length that is not a multiple of 16 or on bad padding.
Bytes Aes256EcbEncrypt(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> plain);
Bytes Aes256EcbDecrypt(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> cipher);

// Standard alphabet with padding (RFC 4648). Decode throws on malformed text.
std::string Base64Encode(std::span<const std::uint8_t> data);
Bytes Base64Decode(std::string_view text);

// Constant-time comparison for tags.
bool EqualConstantTime(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

}  // namespace platform::crypto
