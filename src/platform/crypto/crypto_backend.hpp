#pragma once

#include "platform/crypto/crypto.hpp"

#include <span>
#include <string_view>

namespace platform::crypto {

// One implementation of the primitives behind crypto.hpp. The build picks one
// for the game (OpenSSL's libcrypto, or our own portable code where OpenSSL
// is not available, as in the browser); both give the same bytes and throw
// the same errors, which the tests hold them to.
struct CryptoBackend {
    using Hash = Bytes (*)(std::span<const std::uint8_t> data);
    using KeyedHash = Bytes (*)(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data);
    using Cipher = Bytes (*)(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> input);

    std::string_view name;
    Hash sha256;
    Hash md5;
    KeyedHash hmacSha256;
    Cipher aes256EcbEncrypt;
    Cipher aes256EcbDecrypt;
};

// The one the game's calls go to.
const CryptoBackend& ActiveBackend();
// Every implementation in this build, the active one first.
std::span<const CryptoBackend* const> AvailableBackends();

const CryptoBackend& PortableBackend();
// Built only where OpenSSL is (BUNSTACK_PORTABLE_CRYPTO off).
const CryptoBackend& OpenSslBackend();

}  // namespace platform::crypto
