#pragma once

#include "engine/math.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct TextureId {
    std::uint32_t value = 0;  // 0 is "no texture"
    explicit operator bool() const { return value != 0; }
    friend bool operator==(TextureId, TextureId) = default;
};

struct PixelSize {
    int w = 0;
    int h = 0;
    friend bool operator==(PixelSize, PixelSize) = default;
};

// One textured quad in canvas coordinates (720 x 1280, origin at the centre,
// y up). The backend maps the canvas into its window.
struct QuadCommand {
    TextureId texture;  // the built-in white texture when drawing plain rectangles
    Rect source;        // texels, origin top-left of the texture, y down
    Vec2 corners[4];    // canvas; lower-left, lower-right, upper-right, upper-left
    Color color;        // multiplied into the texels
    bool flipX = false;
    bool flipY = false;
    bool greyscale = false;
};

struct TextCommand {
    std::string_view utf8;
    int fontSize = 16;  // multiples of 16 keep the pixel font crisp
    Vec2 topLeft;       // canvas
    Vec2 scale{1.0f, 1.0f};
    Color color;
};

// What one frame's drawing is made of, in the order it is drawn: a clear,
// quads and texts, each under the clip rectangle set last.
class FrameSink {
public:
    virtual ~FrameSink() = default;

    virtual void BeginFrame(Color clear) = 0;
    virtual void SetClip(std::optional<Rect> canvasRect) = 0;
    virtual void DrawQuad(const QuadCommand& quad) = 0;
    virtual void DrawText(const TextCommand& text) = 0;
    virtual void EndFrame() = 0;
};

}  // namespace engine
