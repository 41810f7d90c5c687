#pragma once

#include "engine/backend/draw_commands.hpp"
#include "engine/backend/sdl/pixel_painter.hpp"
#include "engine/backend/sdl/sdl_handles.hpp"

namespace engine {

class GlyphAtlas;
class SdlTextures;

// Paints frames into a 720 x 1280 picture in memory with our own blitters:
// the pictures of headless runs and their screenshots. Text is painted from
// the glyph atlas like any other picture.
class SdlPainter final : public FrameSink {
public:
    SdlPainter(SdlTextures& textures, GlyphAtlas& glyphs);

    void BeginFrame(Color clear) override;
    void SetClip(std::optional<Rect> canvasRect) override;
    void DrawQuad(const QuadCommand& quad) override;
    void DrawText(const TextCommand& text) override;
    void EndFrame() override;

    // The last painted frame, ARGB8888.
    SDL_Surface* Picture();

private:
    static Rect TargetRect(const Vec2 (&corners)[4]);
    void Copy(const TexelBlock& texels, const Vec2 (&corners)[4], const Rect& source, bool flipX, bool flipY,
              Color color);

    SdlTextures& mTextures;
    GlyphAtlas& mGlyphs;
    SurfacePtr mFrame;
    PixelPainter mPaint;
    bool mClipEmpty = false;
};

}  // namespace engine
