/*
 * Writes a fixed 44-byte header followed by the samples, putting every number out byte by byte,
 * low byte first, so the result doesn't depend on the host's byte order.
 */
#include "wav_file.hpp"

#include <fstream>
#include <stdexcept>

namespace bunstack::sfxgen {

namespace {

void Put32(std::ofstream& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
    out.write(bytes, 4);
}

void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    out.write(bytes, 2);
}

}  // namespace

void WriteWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        throw std::runtime_error("cannot open " + path + " for writing");
    }
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2U);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk, 8 for the data
    // header, then the samples. 22050 samples make 44100 data bytes and 44136 here.
    Put32(out, 36U + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate) * 2U);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (std::int16_t s : samples) {
        Put16(out, static_cast<std::uint16_t>(s));
    }
    // A failed write leaves the stream in a failed state, so one check here also catches errors
    // from earlier writes.
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace bunstack::sfxgen
