#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform::crypto {

// The AES-256 block cipher (FIPS 197): a 32-byte key, 16-byte blocks, 14
// rounds. Modes and padding are the caller's. Byte-oriented and table-driven
// (the S-boxes), so its timing is not guaranteed independent of the data.
class Aes256 {
public:
    static constexpr std::size_t kKeyBytes = 32;
    static constexpr std::size_t kBlockBytes = 16;
    using Block = std::array<std::uint8_t, kBlockBytes>;

    explicit Aes256(std::span<const std::uint8_t, kKeyBytes> key);

    Block EncryptBlock(std::span<const std::uint8_t, kBlockBytes> plain) const;
    Block DecryptBlock(std::span<const std::uint8_t, kBlockBytes> cipher) const;

private:
    static constexpr std::size_t kRounds = 14;
    // The expanded key: one 16-byte round key per round and one before the first.
    std::array<Block, kRounds + 1> mRoundKeys{};
};

}  // namespace platform::crypto
