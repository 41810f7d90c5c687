#pragma once

#include "engine/backend/backend.hpp"

#include <filesystem>
#include <string>

namespace engine {

struct WebOptions {
    std::string canvas = "#canvas";  // CSS selector of the page's canvas
    std::filesystem::path fontPath;  // the glyph atlas
    // No sound: the game runs faster than it could be heard.
    bool silent = false;
};

// The browser's backend: WebGL drawing into the page's canvas, Web Audio,
// and the page's input. Throws std::runtime_error naming what the browser
// lacks or what could not be read. A browser without Web Audio runs silent.
Backend MakeWebBackend(const WebOptions& options);

}  // namespace engine
