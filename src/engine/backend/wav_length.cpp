/*
 * Walks the file chunk by chunk, reading headers and the start of the fmt chunk, and divides the
 * size of the data chunk by the byte rate. The samples themselves are not read.
 */
#include "engine/backend/wav_length.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

// Builds the value byte by byte, so neither alignment nor the machine's byte order matters: 44 AC
// 00 00 gives 44100.
std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

// Length of a RIFF/WAVE file from its fmt and data chunks; 0 when the file is
// something else or the header is not what we expect.
float WavSeconds(std::ifstream& in) {
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return 0.0f;
    if (!std::equal(riff.begin(), riff.begin() + 4, "RIFF") ||
        !std::equal(riff.begin() + 8, riff.end(), "WAVE")) {
        return 0.0f;
    }
    std::uint32_t byteRate = 0;
    // The bound ends the search in a file with endless small chunks.
    for (int chunk = 0; chunk < 64; ++chunk) {
        std::array<unsigned char, 8> head{};
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return 0.0f;
        const std::uint32_t size = Le32(&head[4]);
        if (std::equal(head.begin(), head.begin() + 4, "fmt ")) {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return 0.0f;
            byteRate = Le32(&fmt[8]);
            // Chunks are padded to an even length. A fmt chunk of 18 bytes leaves 2 to skip; one
            // of 17 leaves 1 and its pad byte.
            in.seekg(static_cast<std::streamoff>(size - fmt.size() + (size & 1u)), std::ios::cur);
        } else if (std::equal(head.begin(), head.begin() + 4, "data")) {
            // 176400 bytes at 88200 a second give 2 seconds. A data chunk ahead of fmt finds the
            // rate still 0 and gives 0.
            return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0.0f;
        } else {
            in.seekg(static_cast<std::streamoff>(size) + (size & 1u), std::ios::cur);
        }
    }
    return 0.0f;
}

}  // namespace

float WavFileSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open sound file " + file.string());
    return WavSeconds(in);
}

}  // namespace engine
