#include "engine/backend/sdl/sdl_context.hpp"

#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/log.hpp"

#include <SDL_image.h>

#include <stdexcept>

namespace engine {

void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SdlContext::SdlContext(const SdlOptions& options) : mHeadless(options.headless) {
    if (mHeadless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        // The offscreen window keeps its pixels in memory; without this SDL
        // would start a GL driver just to hold them.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Pixel art: never smooth a texture when it is scaled.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // The Android back key arrives as AC_BACK; keep it a key, not a quit.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // One pointer: touches are handled as touches, mouse as mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) ThrowSdlError("SDL_Init");
    try {
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) ThrowSdlError("IMG_Init(PNG)");

        Uint32 flags = SDL_WINDOW_RESIZABLE;
        if (mHeadless) flags |= SDL_WINDOW_HIDDEN;
        if (options.fullscreen && !mHeadless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        mWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.windowWidth, options.windowHeight, flags);
        if (!mWindow) ThrowSdlError("SDL_CreateWindow");

        Uint32 rendererFlags = SDL_RENDERER_TARGETTEXTURE;
        if (!mHeadless && options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
        if (!mHeadless) mRenderer = SDL_CreateRenderer(mWindow, -1, rendererFlags | SDL_RENDERER_ACCELERATED);
        if (!mRenderer) {
            if (!mHeadless) LogWarning("no accelerated renderer ({}), drawing in software", SDL_GetError());
            mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
        if (!mRenderer) ThrowSdlError("SDL_CreateRenderer");
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
        // Desktop SDL starts with text input on; only a focused field wants it.
        SDL_StopTextInput();
    } catch (...) {
        if (mRenderer) SDL_DestroyRenderer(mRenderer);
        if (mWindow) SDL_DestroyWindow(mWindow);
        IMG_Quit();
        SDL_Quit();
        throw;
    }
}

SdlContext::~SdlContext() {
    SDL_DestroyRenderer(mRenderer);
    SDL_DestroyWindow(mWindow);
    IMG_Quit();
    SDL_Quit();
}

CanvasView SdlContext::WindowView() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(mWindow, &w, &h);
    return CanvasView(w, h);
}

bool SdlContext::WindowVisible() const {
    if (mHeadless) return true;
    return (SDL_GetWindowFlags(mWindow) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void SdlContext::ToggleFullscreen() {
    if (mHeadless) return;
    const bool full = (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full) {
        SDL_GetWindowPosition(mWindow, &mWindowed.x, &mWindowed.y);
        SDL_GetWindowSize(mWindow, &mWindowed.w, &mWindowed.h);
    }
    if (SDL_SetWindowFullscreen(mWindow, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        LogWarning("full screen toggle failed: {}", SDL_GetError());
        return;
    }
    if (full && mWindowed.w > 0 && mWindowed.h > 0) {
        SDL_SetWindowSize(mWindow, mWindowed.w, mWindowed.h);
        SDL_SetWindowPosition(mWindow, mWindowed.x, mWindowed.y);
    }
}

}  // namespace engine
