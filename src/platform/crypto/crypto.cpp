/*
 * Implements the helpers directly and sends hashes, HMAC and AES to the function table that
 * ActiveBackend returns, so callers never name a backend.
 */
#include "platform/crypto/crypto.hpp"

#include "platform/crypto/crypto_backend.hpp"

namespace platform::crypto {

// Copies byte for byte: zero bytes inside the text are kept and no terminator is added.
Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string ToString(std::span<const std::uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High nibble first, so 0x3A gives "3a".
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0F]);
    }
    return out;
}

Bytes Sha256(std::span<const std::uint8_t> data) {
    return ActiveBackend().sha256(data);
}

Bytes Md5(std::span<const std::uint8_t> data) {
    return ActiveBackend().md5(data);
}

Bytes HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data) {
    return ActiveBackend().hmacSha256(key, data);
}

Bytes Aes256EcbEncrypt(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> plain) {
    return ActiveBackend().aes256EcbEncrypt(key32, plain);
}

Bytes Aes256EcbDecrypt(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> cipher) {
    return ActiveBackend().aes256EcbDecrypt(key32, cipher);
}

bool EqualConstantTime(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    if (a.size() != b.size()) return false;
    std::uint8_t diff = 0;
    // Gathers the differences instead of stopping at the first, so the time does not tell where
    // the inputs differ. Unequal lengths do return early, and two empty spans compare equal.
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<std::uint8_t>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace platform::crypto
