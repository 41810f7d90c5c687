/*
 * Puts the backend's five operations on top of OpenSSL and hands them out as one constant table.
 * Both hashes run through Digest and both AES directions through Aes256Ecb, which takes its
 * argument checks from the same header as the portable backend. Contexts sit in unique_ptrs, so a
 * throw from Fail still frees them. A failed OpenSSL call ends in a CryptoError carrying OpenSSL's
 * reason, apart from a failed final step on decryption, which goes to ThrowBadPadding.
 */
#include "platform/crypto/aes_arguments.hpp"
#include "platform/crypto/crypto_backend.hpp"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <climits>
#include <memory>
#include <string>

namespace platform::crypto {

namespace {

constexpr std::size_t kAesBlockBytes = 16;

// The most recent OpenSSL error, for the exception text.
std::string OpenSslReason() {
    // Takes the earliest entry of this thread's error queue; the clear then drops the rest, so
    // they cannot be given as the reason for a later failure.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "no further detail";
    std::array<char, 256> text{};
    ERR_error_string_n(code, text.data(), text.size());
    return text.data();
}

[[noreturn]] void Fail(std::string_view what) {
    throw CryptoError(std::string(what) + ": " + OpenSslReason());
}

// EVP_CipherUpdate and HMAC take these lengths as int, so a larger size would be narrowed to a
// wrong or negative one. INT_MAX itself still passes.
int CheckedLength(std::size_t size, std::string_view what) {
    if (size > static_cast<std::size_t>(INT_MAX)) {
        throw CryptoError(std::string(what) + ": input of " + std::to_string(size) + " bytes is too large");
    }
    return static_cast<int>(size);
}

struct CipherCtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

struct MdCtxDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxDeleter>;

Bytes Digest(const EVP_MD* md, std::span<const std::uint8_t> data, std::string_view name) {
    MdCtx ctx(EVP_MD_CTX_new());
    if (!ctx) Fail(std::string(name) + " context");
    Bytes out(static_cast<std::size_t>(EVP_MD_get_size(md)));
    unsigned int length = 0;
    if (EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), out.data(), &length) != 1) {
        Fail(std::string(name) + " digest");
    }
    out.resize(length);
    return out;
}

Bytes Aes256Ecb(std::span<const std::uint8_t> key, std::span<const std::uint8_t> input, bool encrypt) {
    const std::string_view what = encrypt ? kAesEncrypt : kAesDecrypt;
    CheckAesKey(key, what);
    if (!encrypt) CheckAesCiphertext(input);
    const int inputLength = CheckedLength(input.size(), what);

    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) Fail(std::string(what) + " context");
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1) {
        Fail(what);
    }
    // Padding can add up to a whole block: 20 bytes of plain text get a 36-byte buffer, Update
    // writes 16, Final 16 more, and the resize below leaves 32.
    Bytes out(input.size() + kAesBlockBytes);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), inputLength) != 1) Fail(what);
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
        // On decryption the final step also checks the padding, so its failure is reported as bad
        // padding. The queue is cleared first because this path does not go through Fail, which
        // would empty it.
        if (!encrypt) {
            ERR_clear_error();
            ThrowBadPadding();
        }
        Fail(what);
    }
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(tail));
    return out;
}

Bytes Sha256OpenSsl(std::span<const std::uint8_t> data) {
    return Digest(EVP_sha256(), data, "SHA-256");
}

Bytes Md5OpenSsl(std::span<const std::uint8_t> data) {
    return Digest(EVP_md5(), data, "MD5");
}

Bytes HmacSha256OpenSsl(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    // HMAC() with an empty key still needs a non-null pointer.
    static constexpr std::uint8_t kNoKey = 0;
    const std::uint8_t* keyData = key.empty() ? &kNoKey : key.data();
    if (HMAC(EVP_sha256(), keyData, CheckedLength(key.size(), "HMAC-SHA-256 key"), data.data(), data.size(),
             out.data(), &length) == nullptr) {
        Fail("HMAC-SHA-256");
    }
    out.resize(length);
    return out;
}

Bytes Aes256EcbEncryptOpenSsl(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> plain) {
    return Aes256Ecb(key32, plain, true);
}

Bytes Aes256EcbDecryptOpenSsl(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> cipher) {
    return Aes256Ecb(key32, cipher, false);
}

}  // namespace

const CryptoBackend& OpenSslBackend() {
    // The entries are positional. The two hashes share a signature, as do the two AES functions,
    // so a swapped pair would still compile.
    static constexpr CryptoBackend kOpenSsl{
        "OpenSSL",         Sha256OpenSsl,           Md5OpenSsl,
        HmacSha256OpenSsl, Aes256EcbEncryptOpenSsl, Aes256EcbDecryptOpenSsl,
    };
    return kOpenSsl;
}

}  // namespace platform::crypto
