/*
 * Reads the built assets for the content tests: atlas indexes as JSON, PNG sizes and texels, and
 * WAV samples. ReadPngSize and ReadWav load the whole file into bytes and pick fields out with the
 * small helpers at the top, while ReadPng leaves the decoding to libpng. Files that cannot be
 * opened or do not have the expected form raise an exception, which fails the calling test.
 */
#include "content_files.hpp"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace content_test {

static_assert(sizeof(Rgba) == 4, "texels are read straight into Rgba values");

namespace {

std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each byte is widened before the shift, so a high byte of 0x80 or more never shifts into the sign
// bit of an int. Reading past the end throws through at().
std::uint32_t Le32(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b.at(at)) | static_cast<std::uint32_t>(b.at(at + 1)) << 8 |
           static_cast<std::uint32_t>(b.at(at + 2)) << 16 | static_cast<std::uint32_t>(b.at(at + 3)) << 24;
}

std::uint16_t Le16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}

std::uint32_t Be32(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b.at(at)) << 24 | static_cast<std::uint32_t>(b.at(at + 1)) << 16 |
           static_cast<std::uint32_t>(b.at(at + 2)) << 8 | static_cast<std::uint32_t>(b.at(at + 3));
}

// False when fewer than four bytes are left, so callers may test a tag before they know the file
// is long enough.
bool Tag(const std::vector<unsigned char>& b, std::size_t at, const char* tag) {
    return b.size() >= at + 4 && std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::filesystem::path AssetsDir() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("BUNSTACK_ASSETS"); env != nullptr && *env != '\0') {
        return env;
    }
    return BUNSTACK_TEST_ASSETS_DIR;
}

nlohmann::json LoadAtlasIndex(const std::string& name) {
    const std::filesystem::path path = AssetsDir() / "atlases" / (name + ".json");
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("missing atlas index " + path.string());
    }
    return nlohmann::json::parse(in);
}

PngSize ReadPngSize(const std::filesystem::path& path) {
    const std::vector<unsigned char> b = ReadBytes(path);
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes are the least needed: 8 of signature, 4 of chunk length, the type at 12, the width
    // at 16 and the height at 20.
    if (b.size() < 24 || !std::equal(kSignature, kSignature + 8, b.begin()) || !Tag(b, 12, "IHDR")) {
        throw std::runtime_error(path.string() + " is not a PNG");
    }
    return {static_cast<int>(Be32(b, 16)), static_cast<int>(Be32(b, 20))};
}

Wav ReadWav(const std::filesystem::path& path) {
    const std::vector<unsigned char> b = ReadBytes(path);
    const std::string name = path.string();
    if (!Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) {
        throw std::runtime_error(name + ": no RIFF/WAVE header");
    }
    // The stored size leaves out the tag and the size field themselves, so a file of 44 bytes must
    // say 36.
    if (Le32(b, 4) + 8U != b.size()) {
        throw std::runtime_error(name + ": RIFF size does not match the file");
    }
    Wav wav;
    bool haveFormat = false;
    bool haveData = false;
    // Walks the chunks in file order and skips unknown ones; fewer than 8 bytes at the end cannot
    // hold a chunk header and stop the loop.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = Le32(b, at + 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) {
            throw std::runtime_error(name + ": chunk runs past the end");
        }
        if (Tag(b, at, "fmt ")) {
            if (size < 16 || Le16(b, body) != 1) {
                throw std::runtime_error(name + ": not PCM");
            }
            wav.channels = Le16(b, body + 2);
            wav.sampleRate = static_cast<int>(Le32(b, body + 4));
            const std::uint32_t byteRate = Le32(b, body + 8);
            const std::uint16_t blockAlign = Le16(b, body + 12);
            wav.bitsPerSample = Le16(b, body + 14);
            // The derived fields must agree with the basic ones: 16-bit stereo at 44100 Hz needs a
            // block of 4 bytes and 176400 bytes a second.
            if (blockAlign != wav.channels * wav.bitsPerSample / 8 ||
                byteRate != static_cast<std::uint32_t>(wav.sampleRate) * blockAlign) {
                throw std::runtime_error(name + ": inconsistent format chunk");
            }
            haveFormat = true;
        } else if (Tag(b, at, "data")) {
            // The format has to come first, because the samples cannot be interpreted without it.
            if (!haveFormat || wav.bitsPerSample != 16 || size % 2 != 0) {
                throw std::runtime_error(name + ": data is not 16-bit samples after a format chunk");
            }
            for (std::size_t i = 0; i < size; i += 2) {
                // The cast restores the sign: the bytes FF FF become -1.
                wav.samples.push_back(static_cast<std::int16_t>(Le16(b, body + i)));
            }
            haveData = true;
        }
        // Chunks start at even offsets, so a body of 5 bytes is followed by one padding byte and
        // takes up 6.
        at = body + size + (size % 2);
    }
    if (!haveFormat || !haveData) {
        throw std::runtime_error(name + ": missing fmt or data chunk");
    }
    return wav;
}

Picture Picture::Crop(int x, int y, int w, int h) const {
    // A crop may touch the right and bottom edges, and a width or height of 0 gives an empty
    // picture.
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width || y + h > height) {
        throw std::out_of_range("crop outside the picture");
    }
    Picture part{w, h, {}};
    part.texels.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) {
            part.texels.push_back(At(column, row));
        }
    }
    return part;
}

Picture ReadPng(const std::filesystem::path& path) {
    png_image image{};
    // libpng checks this field, so it must be set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.string().c_str()) == 0) {
        throw std::runtime_error("cannot read " + path.string() + ": " + image.message);
    }
    // Set between the two calls: the first fills in the file's own format, and the second converts
    // to the one requested here.
    image.format = PNG_FORMAT_RGBA;
    Picture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    // Four bytes a texel without row padding, which is the layout libpng writes for a row stride
    // of 0. The buffer must have its full size before the read.
    picture.texels.resize(static_cast<std::size_t>(image.width) * image.height);
    if (png_image_finish_read(&image, nullptr, picture.texels.data(), 0, nullptr) == 0) {
        throw std::runtime_error("cannot decode " + path.string() + ": " + image.message);
    }
    return picture;
}

std::vector<std::string> AllAtlasNames() {
    // The atlas tests visit just these names, so a new atlas stays unchecked until it is added
    // here.
    std::vector<std::string> names = {"stack", "tile", "ui"};
    for (int c = 0; c < 16; ++c) {
        names.push_back("character_" + std::to_string(c));
    }
    return names;
}

}  // namespace content_test
