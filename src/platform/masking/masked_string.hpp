#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A string kept masked in memory (XOR with a per-instance key stream);
// converts to a plain string on use.
class MaskedString {
public:
    MaskedString() = default;
    MaskedString(std::string_view plain);
    MaskedString(const char* plain) : MaskedString(std::string_view(plain)) {}

    std::string Get() const;
    operator std::string() const { return Get(); }
    bool Empty() const { return mMasked.empty(); }
    friend bool operator==(const MaskedString& a, const MaskedString& b) { return a.Get() == b.Get(); }

private:
    std::uint64_t mKey = 0;
    std::string mMasked;
};

}  // namespace platform
