#include "platform/crypto/aes256.hpp"

#include <utility>

namespace platform::crypto {

namespace {

using Table = std::array<std::uint8_t, 256>;

// Multiplication in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (b & 1) product ^= a;
        const bool carry = (a & 0x80) != 0;
        a = static_cast<std::uint8_t>(a << 1);
        if (carry) a ^= 0x1b;
        b >>= 1;
    }
    return product;
}

constexpr std::uint8_t RotateLeft(std::uint8_t b, int n) {
    return static_cast<std::uint8_t>((b << n) | (b >> (8 - n)));
}

// The S-box as the standard defines it: the multiplicative inverse (0 for 0),
// then the affine transformation with the constant 0x63. The inverses come
// from powers of the generator 3: inverse(3^k) = 3^(255 - k).
constexpr Table MakeSubstitution() {
    Table power{};
    Table logarithm{};
    std::uint8_t p = 1;
    for (std::size_t k = 0; k < 255; ++k) {
        power[k] = p;
        logarithm[p] = static_cast<std::uint8_t>(k);
        p = Multiply(p, 3);
    }
    Table table{};
    for (std::size_t x = 0; x < 256; ++x) {
        const std::uint8_t inverse = x == 0 ? 0 : power[(255 - logarithm[x]) % 255];
        table[x] = static_cast<std::uint8_t>(inverse ^ RotateLeft(inverse, 1) ^ RotateLeft(inverse, 2) ^
                                             RotateLeft(inverse, 3) ^ RotateLeft(inverse, 4) ^ 0x63);
    }
    return table;
}

constexpr Table MakeInverse(const Table& forward) {
    Table inverse{};
    for (std::size_t x = 0; x < forward.size(); ++x) inverse[forward[x]] = static_cast<std::uint8_t>(x);
    return inverse;
}

constexpr Table kSBox = MakeSubstitution();
constexpr Table kInvSBox = MakeInverse(kSBox);

using Block = Aes256::Block;

// The state is the block in column order: byte 4 * column + row.
void AddRoundKey(Block& state, const Block& key) {
    for (std::size_t i = 0; i < state.size(); ++i) state[i] ^= key[i];
}

void SubBytes(Block& state, const Table& box) {
    for (std::uint8_t& b : state) b = box[b];
}

// Row r moves r columns to the left (right for the inverse).
void ShiftRows(Block& state, bool inverse) {
    const Block before = state;
    for (std::size_t row = 1; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            const std::size_t from = inverse ? (column + 4 - row) % 4 : (column + row) % 4;
            state[4 * column + row] = before[4 * from + row];
        }
    }
}

// Multiplication by x (that is, by 2), without a branch on the data.
constexpr std::uint8_t Times2(std::uint8_t a) {
    return static_cast<std::uint8_t>((a << 1) ^ (0x1b & -(a >> 7)));
}

// Each column times the matrix with first row (2 3 1 1), written as
// s'[r] = s[r] ^ (sum of the column) ^ 2 * (s[r] ^ s[r + 1]).
void MixColumns(Block& state) {
    for (std::size_t column = 0; column < 4; ++column) {
        std::uint8_t* s = state.data() + 4 * column;
        const std::array<std::uint8_t, 4> a = {s[0], s[1], s[2], s[3]};
        const std::uint8_t all = static_cast<std::uint8_t>(a[0] ^ a[1] ^ a[2] ^ a[3]);
        for (std::size_t r = 0; r < 4; ++r) {
            s[r] = static_cast<std::uint8_t>(a[r] ^ all ^
                                             Times2(static_cast<std::uint8_t>(a[r] ^ a[(r + 1) % 4])));
        }
    }
}

// The inverse matrix (14 11 13 9) is (2 3 1 1) times (5 0 4 0): multiply by
// the latter, then mix as forward.
void InvMixColumns(Block& state) {
    for (std::size_t column = 0; column < 4; ++column) {
        std::uint8_t* s = state.data() + 4 * column;
        const std::uint8_t even = Times2(Times2(static_cast<std::uint8_t>(s[0] ^ s[2])));
        const std::uint8_t odd = Times2(Times2(static_cast<std::uint8_t>(s[1] ^ s[3])));
        s[0] ^= even;
        s[1] ^= odd;
        s[2] ^= even;
        s[3] ^= odd;
    }
    MixColumns(state);
}

}  // namespace

Aes256::Aes256(std::span<const std::uint8_t, kKeyBytes> key) {
    // Key expansion with Nk = 8 words: 4 * (14 + 1) = 60 words of 4 bytes.
    constexpr std::size_t kKeyWords = kKeyBytes / 4;
    constexpr std::size_t kWords = 4 * (kRounds + 1);
    std::array<std::array<std::uint8_t, 4>, kWords> words{};
    for (std::size_t i = 0; i < kKeyWords; ++i) {
        for (std::size_t b = 0; b < 4; ++b) words[i][b] = key[4 * i + b];
    }
    std::uint8_t roundConstant = 1;
    for (std::size_t i = kKeyWords; i < kWords; ++i) {
        std::array<std::uint8_t, 4> temp = words[i - 1];
        if (i % kKeyWords == 0) {
            temp = {kSBox[temp[1]], kSBox[temp[2]], kSBox[temp[3]], kSBox[temp[0]]};  // SubWord(RotWord)
            temp[0] ^= roundConstant;
            roundConstant = Multiply(roundConstant, 2);
        } else if (i % kKeyWords == 4) {
            for (std::uint8_t& b : temp) b = kSBox[b];
        }
        for (std::size_t b = 0; b < 4; ++b)
            words[i][b] = static_cast<std::uint8_t>(words[i - kKeyWords][b] ^ temp[b]);
    }
    for (std::size_t i = 0; i < kWords; ++i) {
        for (std::size_t b = 0; b < 4; ++b) mRoundKeys[i / 4][4 * (i % 4) + b] = words[i][b];
    }
}

Aes256::Block Aes256::EncryptBlock(std::span<const std::uint8_t, kBlockBytes> plain) const {
    Block state{};
    std::copy(plain.begin(), plain.end(), state.begin());
    AddRoundKey(state, mRoundKeys[0]);
    for (std::size_t round = 1; round < kRounds; ++round) {
        SubBytes(state, kSBox);
        ShiftRows(state, false);
        MixColumns(state);
        AddRoundKey(state, mRoundKeys[round]);
    }
    SubBytes(state, kSBox);
    ShiftRows(state, false);
    AddRoundKey(state, mRoundKeys[kRounds]);
    return state;
}

Aes256::Block Aes256::DecryptBlock(std::span<const std::uint8_t, kBlockBytes> cipher) const {
    Block state{};
    std::copy(cipher.begin(), cipher.end(), state.begin());
    AddRoundKey(state, mRoundKeys[kRounds]);
    for (std::size_t round = kRounds - 1; round >= 1; --round) {
        ShiftRows(state, true);
        SubBytes(state, kInvSBox);
        AddRoundKey(state, mRoundKeys[round]);
        InvMixColumns(state);
    }
    ShiftRows(state, true);
    SubBytes(state, kInvSBox);
    AddRoundKey(state, mRoundKeys[0]);
    return state;
}

}  // namespace platform::crypto
