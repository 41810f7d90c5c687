#pragma once

#include <cstdint>

namespace platform {

// An int that never sits in memory as itself: it is stored XOR-ed with a
// per-instance random mask, and re-masked on every write.
class MaskedInt {
public:
    MaskedInt(int value = 0);
    MaskedInt(const MaskedInt& other);
    MaskedInt& operator=(const MaskedInt& other);
    MaskedInt& operator=(int value);

    int Get() const;
    operator int() const { return Get(); }

private:
    std::uint32_t mMask;
    std::uint32_t mMasked;
};

}  // namespace platform
