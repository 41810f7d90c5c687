#pragma once

#include "engine/render/canvas_view.hpp"

#include <SDL.h>

#include <string>

namespace engine {

struct SdlOptions;

// SDL itself, the window and its renderer, shared by the drawing and the
// event halves of the backend. SDL is shut down when the last holder lets go.
class SdlContext {
public:
    explicit SdlContext(const SdlOptions& options);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    SDL_Window* Window() const { return mWindow; }
    SDL_Renderer* Renderer() const { return mRenderer; }
    bool Headless() const { return mHeadless; }

    // Letterbox in window coordinates, which is what mouse events use.
    CanvasView WindowView() const;

    // Between the window and full screen. Back in the window it takes the
    // size and place it had before, even where no window manager answers
    // (SDL would otherwise keep the full screen's size for the window's).
    void ToggleFullscreen();
    // False while the window is hidden or minimised. The offscreen window of a
    // headless run is never shown, yet its frames are what screenshots show.
    bool WindowVisible() const;

private:
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    bool mHeadless = false;
    SDL_Rect mWindowed{};  // the window's place before full screen
};

// Throws std::runtime_error "<what>: <SDL_GetError()>".
[[noreturn]] void ThrowSdlError(const std::string& what);

}  // namespace engine
