#pragma once

#include "platform/crypto/crypto.hpp"

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace crypto_test {

inline platform::crypto::Bytes FromHex(std::string_view hex) {
    platform::crypto::Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

// std::mt19937_64's sequence is fixed by the standard, so a seed names the
// same bytes on every machine.
inline platform::crypto::Bytes RandomBytes(std::mt19937_64& random, std::size_t size) {
    platform::crypto::Bytes out(size);
    for (std::uint8_t& b : out) b = static_cast<std::uint8_t>(random());
    return out;
}

}  // namespace crypto_test
