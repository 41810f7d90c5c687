#pragma once

#include "engine/backend/draw_commands.hpp"
#include "engine/math.hpp"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// What a drawing backend offers: textures, text metrics, a frame's drawing
// (EndFrame presents it) and a picture of it. The SDL backend draws into a window (or an offscreen
// surface); the null backend only counts and measures.
class RenderBackend : public FrameSink {
public:
    static constexpr float kCanvasWidth = 720.0f;
    static constexpr float kCanvasHeight = 1280.0f;

    ~RenderBackend() override = default;

    // Throws std::runtime_error naming the path when the image cannot be read.
    virtual TextureId LoadTexture(const std::filesystem::path& png) = 0;
    virtual TextureId WhiteTexture() = 0;
    virtual PixelSize TextureSize(TextureId texture) const = 0;

    // Text metrics in canvas units for one line of UTF-8 at the given size.
    virtual Vec2 MeasureText(std::string_view utf8, int fontSize) = 0;

    // Writes the last finished frame as PNG. Returns false (and logs) on failure.
    virtual bool SaveScreenshot(const std::filesystem::path& png) = 0;
};

}  // namespace engine
