#pragma once

#include "engine/render/unifont_glyph.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

namespace engine {

// Every glyph of a Unifont .hex file sorted by codepoint, looked up where it
// lies on disk: a binary search over the file's bytes reads a few lines, so
// the megabytes of the font never sit in memory.
class UnifontBank {
public:
    // Nothing is read until the first look-up; a missing file finds nothing.
    explicit UnifontBank(std::filesystem::path file);

    std::optional<UnifontGlyph> Find(char32_t codepoint);
    const std::filesystem::path& File() const { return mFile; }
    // False once the file turned out missing or unreadable.
    bool Usable();

private:
    struct Line {
        std::uint64_t start = 0;
        std::optional<UnifontGlyph> glyph;  // empty at the end of the file or on a broken line
        bool atEnd = true;
    };
    // The first whole line that starts at or after `pos`.
    Line LineFrom(std::uint64_t pos);
    bool Open();

    std::filesystem::path mFile;
    std::ifstream mIn;
    std::uint64_t mSize = 0;
    bool mTried = false;
    bool mOpen = false;
};

}  // namespace engine
