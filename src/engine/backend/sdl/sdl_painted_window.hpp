#pragma once

#include "engine/backend/sdl/sdl_handles.hpp"
#include "engine/backend/sdl/sdl_painter.hpp"

namespace engine {

class FrameRecording;
class GlyphAtlas;
class SdlTextures;

// A window with no GPU behind it: SDL's software renderer blends scaled
// pictures several times slower than our painter, so the painter paints each
// frame at the window's size and the picture goes up as one texture, copied
// pixel for pixel.
class SdlPaintedWindow {
public:
    SdlPaintedWindow(SDL_Renderer* renderer, SdlTextures& textures, GlyphAtlas& glyphs, Color bars);
    ~SdlPaintedWindow();
    SdlPaintedWindow(const SdlPaintedWindow&) = delete;
    SdlPaintedWindow& operator=(const SdlPaintedWindow&) = delete;

    // Paints a frame for an output of the given size and copies it into the
    // renderer's target. Does not present.
    void Draw(const FrameRecording& frame, PixelSize output);

private:
    SDL_Renderer* mRenderer;
    SdlPainter mPainter;
    TexturePtr mTexture;
    PixelSize mTextureSize;
};

}  // namespace engine
