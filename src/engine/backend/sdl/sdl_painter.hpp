#pragma once

#include "engine/backend/draw_commands.hpp"
#include "engine/backend/sdl/pixel_painter.hpp"
#include "engine/backend/sdl/sdl_handles.hpp"
#include "engine/render/canvas_view.hpp"

namespace engine {

class GlyphAtlas;
class SdlTextures;

// Paints frames in memory with our own blitters, the canvas letterboxed
// into a picture of any size: the 720 x 1280 pictures of headless runs and
// screenshots, and the window of a machine without a GPU. Text is painted
// from the glyph atlas like any other picture.
class SdlPainter final : public FrameSink {
public:
    SdlPainter(SdlTextures& textures, GlyphAtlas& glyphs, PixelSize size, Color bars);

    // A new size for the picture, kept until the next frame paints it.
    void Resize(PixelSize size);
    PixelSize Size() const { return {mFrame->w, mFrame->h}; }

    void BeginFrame(Color clear) override;
    void SetClip(std::optional<Rect> canvasRect) override;
    void DrawQuad(const QuadCommand& quad) override;
    void DrawText(const TextCommand& text) override;
    void EndFrame() override;

    // The last painted frame, ARGB8888.
    SDL_Surface* Picture();

private:
    void Copy(const TexelBlock& texels, const Vec2 (&corners)[4], const Rect& source, bool flipX, bool flipY,
              bool shrunk, Color color);
    void ClipTo(PixelRect rect);

    SdlTextures& mTextures;
    GlyphAtlas& mGlyphs;
    SurfacePtr mFrame;
    PixelPainter mPaint;
    CanvasView mView;
    std::uint32_t mBars;
    bool mClipEmpty = false;
};

}  // namespace engine
