/*
 * Paints each frame in memory at the output's size, uploads it to one streaming texture and copies
 * that over the whole target.
 */
#include "engine/backend/sdl/sdl_painted_window.hpp"

#include "engine/backend/sdl/sdl_context.hpp"
#include "engine/render/frame_recording.hpp"

namespace engine {

SdlPaintedWindow::SdlPaintedWindow(SDL_Renderer* renderer, SdlTextures& textures, GlyphAtlas& glyphs,
                                   Color bars)
    : mRenderer(renderer), mPainter(textures, glyphs, {1, 1}, bars) {}

// The texture goes before the renderer the context owns.
SdlPaintedWindow::~SdlPaintedWindow() = default;

void SdlPaintedWindow::Draw(const FrameRecording& frame, PixelSize output) {
    // No texture can be made without an area.
    if (output.w <= 0 || output.h <= 0) return;
    // Resizing replaces the painter's surface, so it has to come before the replay.
    mPainter.Resize(output);
    frame.Replay(mPainter);
    if (!mTexture || mTextureSize != output) {
        mTexture.reset(SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         output.w, output.h));
        if (!mTexture) ThrowSdlError("cannot create the window's picture");
        // The picture is a finished frame with its bars, so it replaces the target's pixels
        // instead of blending.
        SDL_SetTextureBlendMode(mTexture.get(), SDL_BLENDMODE_NONE);
        mTextureSize = output;
    }
    SDL_Surface* picture = mPainter.Picture();
    SDL_UpdateTexture(mTexture.get(), nullptr, picture->pixels, picture->pitch);
    SDL_RenderCopy(mRenderer, mTexture.get(), nullptr, nullptr);
}

}  // namespace engine
