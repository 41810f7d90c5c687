#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The checks and messages every AES-256-ECB implementation shares, so callers
// see the same errors whichever one the build uses.
namespace platform::crypto {

inline constexpr std::string_view kAesEncrypt = "AES-256-ECB encrypt";
inline constexpr std::string_view kAesDecrypt = "AES-256-ECB decrypt";

// Throws CryptoError unless the key is 32 bytes.
void CheckAesKey(std::span<const std::uint8_t> key, std::string_view what);
// Throws CryptoError unless the ciphertext is whole 16-byte blocks, at least one.
void CheckAesCiphertext(std::span<const std::uint8_t> cipher);
[[noreturn]] void ThrowBadPadding();

}  // namespace platform::crypto
