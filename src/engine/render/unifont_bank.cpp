#include "engine/render/unifont_bank.hpp"

#include <string>

namespace engine {

UnifontBank::UnifontBank(std::filesystem::path file) : mFile(std::move(file)) {}

bool UnifontBank::Open() {
    if (mTried) return mOpen;
    mTried = true;
    std::error_code ec;
    const auto size = std::filesystem::file_size(mFile, ec);
    if (ec) return false;
    mIn.open(mFile, std::ios::binary);
    mSize = size;
    mOpen = static_cast<bool>(mIn);
    return mOpen;
}

bool UnifontBank::Usable() {
    return Open();
}

UnifontBank::Line UnifontBank::LineFrom(std::uint64_t pos) {
    Line line;
    mIn.clear();
    std::string text;
    if (pos > 0) {
        // Whatever line `pos - 1` sits in ends before the one we want.
        mIn.seekg(static_cast<std::streamoff>(pos - 1));
        std::getline(mIn, text);
        if (!mIn) return line;
    } else {
        mIn.seekg(0);
    }
    line.start = static_cast<std::uint64_t>(mIn.tellg());
    if (!std::getline(mIn, text)) return line;
    line.atEnd = false;
    line.glyph = ParseUnifontLine(text);
    return line;
}

std::optional<UnifontGlyph> UnifontBank::Find(char32_t codepoint) {
    if (!Open()) return std::nullopt;
    // The answer is the first line at or after some position in [lo, hi].
    std::uint64_t lo = 0;
    std::uint64_t hi = mSize;
    while (lo < hi) {
        const std::uint64_t mid = lo + (hi - lo) / 2;
        const Line line = LineFrom(mid);
        // Past the last line, at a line we cannot read or at one not before
        // the codepoint: look before it.
        if (!line.atEnd && line.glyph && line.glyph->codepoint < codepoint)
            lo = line.start + 1;
        else
            hi = mid;
    }
    Line line = LineFrom(lo);
    if (line.glyph && line.glyph->codepoint == codepoint) return line.glyph;
    return std::nullopt;
}

}  // namespace engine
