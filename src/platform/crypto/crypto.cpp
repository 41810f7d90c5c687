#include "platform/crypto/crypto.hpp"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <climits>
#include <memory>

namespace platform::crypto {

namespace {

constexpr std::size_t kAesKeyBytes = 32;
constexpr std::size_t kAesBlockBytes = 16;

// The most recent OpenSSL error, for the exception text.
std::string OpenSslReason() {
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
    const std::string_view what = encrypt ? "AES-256-ECB encrypt" : "AES-256-ECB decrypt";
    if (key.size() != kAesKeyBytes) {
        throw CryptoError(std::string(what) + ": key is " + std::to_string(key.size()) +
                          " bytes, AES-256 needs 32");
    }
    if (!encrypt && input.size() % kAesBlockBytes != 0) {
        throw CryptoError(std::string(what) + ": ciphertext of " + std::to_string(input.size()) +
                          " bytes is not a multiple of 16");
    }
    if (!encrypt && input.empty()) {
        throw CryptoError(std::string(what) + ": empty ciphertext has no padding block");
    }
    const int inputLength = CheckedLength(input.size(), what);

    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) Fail(std::string(what) + " context");
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1) {
        Fail(what);
    }
    Bytes out(input.size() + kAesBlockBytes);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), inputLength) != 1) Fail(what);
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
        if (!encrypt) {
            ERR_clear_error();
            throw CryptoError(std::string(what) + ": bad padding (wrong key or damaged ciphertext)");
        }
        Fail(what);
    }
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(tail));
    return out;
}

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

[[noreturn]] void BadBase64(std::string_view why) {
    throw CryptoError("Base64 decode: " + std::string(why));
}

}  // namespace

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
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0F]);
    }
    return out;
}

Bytes Sha256(std::span<const std::uint8_t> data) {
    return Digest(EVP_sha256(), data, "SHA-256");
}

Bytes Md5(std::span<const std::uint8_t> data) {
    return Digest(EVP_md5(), data, "MD5");
}

Bytes HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data) {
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

Bytes Aes256EcbEncrypt(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> plain) {
    return Aes256Ecb(key32, plain, true);
}

Bytes Aes256EcbDecrypt(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> cipher) {
    return Aes256Ecb(key32, cipher, false);
}

std::string Base64Encode(std::span<const std::uint8_t> data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        const std::uint32_t n =
            (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back(kAlphabet[n & 63]);
    }
    const std::size_t rest = data.size() - i;
    if (rest == 1) {
        const std::uint32_t n = std::uint32_t{data[i]} << 16;
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.append("==");
    } else if (rest == 2) {
        const std::uint32_t n = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8);
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back('=');
    }
    return out;
}

// Strict: only the standard alphabet, length a multiple of four, at most two
// '=' and only at the end, and the unused bits of the last sextet zero, so
// every byte string has exactly one accepted text.
Bytes Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        BadBase64("length " + std::to_string(text.size()) + " is not a multiple of 4");
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        ++padding;
        if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    }

    Bytes out;
    out.reserve(text.size() / 4 * 3);
    const std::size_t dataChars = text.size() - padding;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < dataChars; ++i) {
        const int sextet = SextetOf(text[i]);
        if (sextet < 0) {
            BadBase64(text[i] == '=' ? "padding '=' before the end at offset " + std::to_string(i)
                                     : "bad character at offset " + std::to_string(i));
        }
        buffer = (buffer << 6) | static_cast<std::uint32_t>(sextet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    if ((buffer & ((1u << bits) - 1)) != 0) BadBase64("non-zero bits in the last character before padding");
    return out;
}

bool EqualConstantTime(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    if (a.size() != b.size()) return false;
    std::uint8_t diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<std::uint8_t>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace platform::crypto
