/*
 * Converts between bytes and padded Base64 text, three bytes to four characters. Decoding checks
 * the length, sets the trailing '=' aside and shifts the remaining characters through a small bit
 * buffer. Each rejection goes through BadBase64, which throws CryptoError.
 */
#include "platform/crypto/crypto.hpp"

#include <string>

namespace platform::crypto {

namespace {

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

std::string Base64Encode(std::span<const std::uint8_t> data) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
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
    // One byte fills 8 of the 12 bits in two characters, so the low four bits of the second are
    // zero: 0x4D becomes "TQ==".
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
    // Counts two '=' at most. A third stays among the data characters, where SextetOf returns -1
    // and the loop reports its offset.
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
        // At most 12 bits are pending here, so bits already written out can shift off the top of
        // the 32-bit buffer without loss.
        buffer = (buffer << 6) | static_cast<std::uint32_t>(sextet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    // Two '=' leave 4 unused bits, one leaves 2, and none leaves 0, which makes the mask zero.
    // "TR==" is refused because its last four bits are 0001, although it would give the same byte
    // as "TQ==".
    if ((buffer & ((1u << bits) - 1)) != 0) BadBase64("non-zero bits in the last character before padding");
    return out;
}

}  // namespace platform::crypto
