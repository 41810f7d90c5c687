#pragma once

#include "engine/backend/backend.hpp"

#include <filesystem>
#include <string>

namespace engine {

struct SdlOptions {
    // No window and no sound card: SDL's offscreen video and dummy audio
    // drivers with the software renderer.
    bool headless = false;
    // Headless runs only record their frames and paint the ones a screenshot
    // asks for; this paints every frame in software, as a window would, so
    // the drawing can be measured.
    bool paintEveryFrame = false;
    int windowWidth = 450;
    int windowHeight = 800;
    bool fullscreen = false;
    std::string title = "Bunstack";
    std::filesystem::path fontPath;
    bool vsync = true;
};

// Opens the window (or the offscreen surface), the renderer, the font and the
// mixer. Throws std::runtime_error naming what failed (the font path, the SDL
// call). A missing sound device is not an error: the game runs silent.
Backend MakeSdlBackend(const SdlOptions& options);

}  // namespace engine
