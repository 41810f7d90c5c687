/*
 * Reads just the first 24 bytes of a file, checks that they are a PNG signature followed by an
 * IHDR chunk, and takes the size from there without decoding pixels.
 */
#include "engine/backend/png_size.hpp"

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

std::uint32_t ReadBigEndian(const unsigned char* p) {
    // Bytes 00 00 02 D0 give 2 * 256 + 208 = 720. Widening each byte first keeps the shift by 24
    // out of signed int.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

}  // namespace

PixelSize ReadPngSize(const std::filesystem::path& png) {
    std::ifstream in(png, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open image " + png.string());
    // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4).
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The count check comes first and catches files shorter than 24 bytes.
    if (in.gcount() != static_cast<std::streamsize>(head.size()) ||
        !std::equal(kSignature.begin(), kSignature.end(), head.begin()) || head[12] != 'I' ||
        head[13] != 'H' || head[14] != 'D' || head[15] != 'R') {
        throw std::runtime_error("not a PNG image: " + png.string());
    }
    const std::uint32_t w = ReadBigEndian(&head[16]);
    const std::uint32_t h = ReadBigEndian(&head[20]);
    // Sides from 1 to 65536 pass, which also keeps the casts to int below in range.
    if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) {
        throw std::runtime_error("PNG image has an unusable size: " + png.string());
    }
    return {static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace engine
