#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace engine::test {

// Writes the start of a PNG (signature and IHDR) with the given size: all
// the null backend reads.
inline void WritePngHeader(const std::filesystem::path& file, std::uint32_t w, std::uint32_t h) {
    std::ofstream out(file, std::ios::binary);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.write(reinterpret_cast<const char*>(signature), 8);
    auto be = [&out](std::uint32_t v) {
        const unsigned char b[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                    static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
        out.write(reinterpret_cast<const char*>(b), 4);
    };
    be(13);
    out.write("IHDR", 4);
    be(w);
    be(h);
    const unsigned char rest[5] = {8, 6, 0, 0, 0};  // 8-bit RGBA
    out.write(reinterpret_cast<const char*>(rest), 5);
    be(0);  // CRC, unchecked here
}

}  // namespace engine::test
