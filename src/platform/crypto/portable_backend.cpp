/*
 * Does the same five operations as the OpenSSL backend with the project's own hash and AES
 * classes, and hands them out as one constant table. The hashes return digests that ToVector
 * copies into Bytes. HMAC is built from two nested SHA-256 passes, and AES runs block by block,
 * with the padding added and checked here. AES arguments are checked before the first block is
 * touched.
 */
#include "platform/crypto/aes256.hpp"
#include "platform/crypto/aes_arguments.hpp"
#include "platform/crypto/crypto_backend.hpp"
#include "platform/crypto/md5_hash.hpp"
#include "platform/crypto/sha256_hash.hpp"

#include <algorithm>

namespace platform::crypto {

namespace {

template <typename Digest>
Bytes ToVector(const Digest& digest) {
    return Bytes(digest.begin(), digest.end());
}

Bytes Sha256Portable(std::span<const std::uint8_t> data) {
    return ToVector(Sha256Hash::Of(data));
}

Bytes Md5Portable(std::span<const std::uint8_t> data) {
    return ToVector(Md5Hash::Of(data));
}

// HMAC (RFC 2104) over SHA-256: a key longer than a block is hashed first,
// then zero-padded to the block size.
Bytes HmacSha256Portable(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data) {
    std::array<std::uint8_t, Sha256Hash::kBlockBytes> block{};
    // A 64-byte key is used as it is; a 65-byte key becomes its 32-byte digest followed by 32
    // zeros, which the {} above supplies.
    if (key.size() > block.size()) {
        const Sha256Hash::Digest hashed = Sha256Hash::Of(key);
        std::copy(hashed.begin(), hashed.end(), block.begin());
    } else {
        std::copy(key.begin(), key.end(), block.begin());
    }
    std::array<std::uint8_t, Sha256Hash::kBlockBytes> pad{};
    for (std::size_t i = 0; i < block.size(); ++i) pad[i] = static_cast<std::uint8_t>(block[i] ^ 0x36);
    const Sha256Hash::Digest inner = Sha256Hash().Update(pad).Update(data).Finish();
    for (std::size_t i = 0; i < block.size(); ++i) pad[i] = static_cast<std::uint8_t>(block[i] ^ 0x5c);
    return ToVector(Sha256Hash().Update(pad).Update(inner).Finish());
}

constexpr std::size_t kBlock = Aes256::kBlockBytes;

Aes256 CipherFor(std::span<const std::uint8_t> key32, std::string_view what) {
    // Has to run before first<>, which is undefined on a span shorter than the key.
    CheckAesKey(key32, what);
    return Aes256(key32.first<Aes256::kKeyBytes>());
}

// PKCS#7: always 1 to 16 bytes of padding, each holding the padding's length.
Bytes Aes256EcbEncryptPortable(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> plain) {
    const Aes256 aes = CipherFor(key32, kAesEncrypt);
    // 20 bytes give 16 - 4 = 12 bytes of padding and 32 in all. An input of whole blocks gets a
    // further block of 16s, so there is always padding to remove.
    const std::size_t padding = kBlock - plain.size() % kBlock;
    Bytes out(plain.begin(), plain.end());
    out.insert(out.end(), padding, static_cast<std::uint8_t>(padding));
    for (std::size_t at = 0; at < out.size(); at += kBlock) {
        const Aes256::Block block = aes.EncryptBlock(std::span(out).subspan(at).first<kBlock>());
        std::copy(block.begin(), block.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return out;
}

Bytes Aes256EcbDecryptPortable(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> cipher) {
    const Aes256 aes = CipherFor(key32, kAesDecrypt);
    // The loop needs whole blocks and out.back() at least one byte, so this check must stay ahead
    // of both.
    CheckAesCiphertext(cipher);
    Bytes out(cipher.size());
    for (std::size_t at = 0; at < cipher.size(); at += kBlock) {
        const Aes256::Block block = aes.DecryptBlock(cipher.subspan(at).first<kBlock>());
        std::copy(block.begin(), block.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
    }
    const std::uint8_t padding = out.back();
    // The range test comes first because last(padding) must not ask for more bytes than there are.
    // After it, a final byte of 12 means that the last 12 bytes must all be 12.
    if (padding == 0 || padding > kBlock) ThrowBadPadding();
    const auto tail = std::span(out).last(padding);
    if (!std::all_of(tail.begin(), tail.end(), [padding](std::uint8_t b) { return b == padding; })) {
        ThrowBadPadding();
    }
    out.resize(out.size() - padding);
    return out;
}

}  // namespace

const CryptoBackend& PortableBackend() {
    static constexpr CryptoBackend kPortable{
        "portable",         Sha256Portable,           Md5Portable,
        HmacSha256Portable, Aes256EcbEncryptPortable, Aes256EcbDecryptPortable,
    };
    return kPortable;
}

}  // namespace platform::crypto
