#pragma once

// Readers for the generated content, written from the file formats themselves
// so the tests check what the build produced, not what the tools meant to write.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace content_test {

// The build's assets folder: $BUNSTACK_ASSETS, else the folder the build configured.
std::filesystem::path AssetsDir();

// Parses atlases/<name>.json; fails the calling test (via exception) if it is missing or malformed.
nlohmann::json LoadAtlasIndex(const std::string& name);

struct PngSize {
    int width = 0;
    int height = 0;
};

// Width and height from a PNG's signature and IHDR chunk; throws on anything else.
PngSize ReadPngSize(const std::filesystem::path& path);

struct Wav {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

// Parses a RIFF/WAVE file of 16-bit PCM; throws naming the file and the fault.
Wav ReadWav(const std::filesystem::path& path);

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

// A decoded picture, rows from the top; Crop takes a sprite's rectangle out of an atlas.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgba> texels;

    const Rgba& At(int x, int y) const {
        return texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    Picture Crop(int x, int y, int w, int h) const;
};

// Decodes a PNG to 8-bit RGBA; throws naming the file.
Picture ReadPng(const std::filesystem::path& path);

std::vector<std::string> AllAtlasNames();

}  // namespace content_test
