#include "platform/masking/masked_string.hpp"

#include "platform/masking/mask_source.hpp"

namespace platform {

namespace {

// XOR with a key stream drawn from the instance key; applying it twice
// restores the text.
std::string Apply(std::uint64_t key, std::string_view text) {
    std::string out(text);
    std::uint64_t block = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % 8 == 0) block = NextMask(key + i);
        out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) ^
                                   static_cast<unsigned char>(block >> (8 * (i % 8))));
    }
    return out;
}

}  // namespace

MaskedString::MaskedString(std::string_view plain)
    : mKey(NextMask(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(this)) ^ plain.size())),
      mMasked(Apply(mKey, plain)) {}

std::string MaskedString::Get() const {
    return Apply(mKey, mMasked);
}

}  // namespace platform
