/*
 * Stores an int as a mask and the value XOR-ed with it, so reading takes one XOR. Each write
 * derives a new mask from the object's address and its former mask. Copies go through the plain
 * value, so no object takes over another's mask.
 */
#include "platform/masking/masked_int.hpp"

#include "platform/masking/mask_source.hpp"

namespace platform {

namespace {

std::uint32_t FreshMask(const void* owner, std::uint32_t previous) {
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(owner));
    const std::uint64_t mask = NextMask((address << 32) ^ previous);
    return static_cast<std::uint32_t>(mask ^ (mask >> 32));
}

}  // namespace

// mMask must stay declared before mMasked, because the second initializer reads the first.
MaskedInt::MaskedInt(int value)
    : mMask(FreshMask(this, 0)), mMasked(static_cast<std::uint32_t>(value) ^ mMask) {}

MaskedInt::MaskedInt(const MaskedInt& other) : MaskedInt(other.Get()) {}

MaskedInt& MaskedInt::operator=(const MaskedInt& other) {
    if (this != &other) *this = other.Get();
    return *this;
}

MaskedInt& MaskedInt::operator=(int value) {
    mMask = FreshMask(this, mMask);
    mMasked = static_cast<std::uint32_t>(value) ^ mMask;
    return *this;
}

int MaskedInt::Get() const {
    return static_cast<int>(mMasked ^ mMask);
}

}  // namespace platform
