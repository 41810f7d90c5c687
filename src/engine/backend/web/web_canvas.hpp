#pragma once

#include "engine/backend/draw_commands.hpp"

#include <string_view>

namespace engine {

// The page's canvas the game draws on and takes its pointer from, with its
// WebGL context, current while this lives.
class WebCanvas {
public:
    // Finds the canvas (a CSS selector) and makes its WebGL context. Throws
    // std::runtime_error naming what is missing.
    explicit WebCanvas(std::string_view selector);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

private:
    int mContext = 0;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
};

// The attached canvas's backing store in device pixels, first made to match
// its size on screen.
PixelSize CanvasPixels();

}  // namespace engine
