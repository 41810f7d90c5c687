/*
 * Paints a frame's commands into an ARGB surface through PixelPainter. BeginFrame lays down the
 * background and clips to the canvas. DrawQuad then takes canvas coordinates through mView and
 * picks a way to paint: a plain fill, a texel copy, a smooth copy for shrunk pictures, or a
 * mapping for turned and part-texel ones. DrawText hands this painter to DrawGlyphRun as the sink.
 * Picture and EndFrame settle the pixel painter, which has to happen before the surface is read.
 */
#include "engine/backend/sdl/sdl_painter.hpp"

#include "engine/backend/render_backend.hpp"
#include "engine/backend/sdl/sdl_context.hpp"
#include "engine/backend/sdl/sdl_textures.hpp"
#include "engine/render/canvas_view.hpp"
#include "engine/render/glyph_run.hpp"
#include "engine/render/quad_batcher.hpp"
#include "engine/render/quad_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

Tint TintOf(Color color) {
    const VertexColor c = ToVertexColor(color);
    return {c.r, c.g, c.b, c.a};
}

// Packs the colour as 0xFFRRGGBB and drops its alpha: red 0x12, green 0x34 and blue 0x56 give
// 0xFF123456.
std::uint32_t Opaque(Color color) {
    const Tint c = TintOf(color);
    return 0xFF000000u | (c.r << 16) | (c.g << 8) | c.b;
}

// Sides are raised to at least 1, so a size of 0 x 0 still gives a surface of one pixel.
SurfacePtr MakeFrame(PixelSize size) {
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, std::max(size.w, 1), std::max(size.h, 1), 32,
                                                    SDL_PIXELFORMAT_ARGB8888));
    if (!frame)
        ThrowSdlError("cannot create a " + std::to_string(size.w) + "x" + std::to_string(size.h) +
                      " picture");
    return frame;
}

// Turned and part-texel pieces have always been drawn the way the renderer's
// triangles sample them: corners and source edges snap to whole pixels and
// texels, and the quad spreads one texel fewer than its source spans. The art
// is tuned to that look; keep it.
Rect ShownTexels(const Rect& src, PixelSize size) {
    const auto tw = static_cast<float>(size.w);
    const auto th = static_cast<float>(size.h);
    auto snap = [](float v, float side) { return static_cast<float>(static_cast<int>(v / side * side)); };
    const float x0 = snap(src.x, tw);
    const float y0 = snap(src.y, th);
    // On a picture 64 wide, a source at x 10 with width 16 gives 26 - 10 - 1 = 15. A source one
    // texel wide would give 0, so it is held at 1.
    const float w = std::max(snap(src.x + src.w, tw) - x0 - 1.0f, 1.0f);
    const float h = std::max(snap(src.y + src.h, th) - y0 - 1.0f, 1.0f);
    return {x0, y0, w, h};
}

}  // namespace

SdlPainter::SdlPainter(SdlTextures& textures, GlyphAtlas& glyphs, PixelSize size, Color bars)
    : mTextures(textures),
      mGlyphs(glyphs),
      mFrame(MakeFrame(size)),
      mPaint(BlockOf(mFrame.get())),
      mView(mFrame->w, mFrame->h),
      mBars(Opaque(bars)) {}

// mPaint and mView are built for one frame surface, so the three are replaced together. An empty
// size is ignored and the old picture stays.
void SdlPainter::Resize(PixelSize size) {
    if (size == Size() || size.w <= 0 || size.h <= 0) return;
    mFrame = MakeFrame(size);
    mPaint = PixelPainter(BlockOf(mFrame.get()));
    mView = CanvasView(size.w, size.h);
}

// The surface still belongs to the painter: a later Resize frees it and a later frame paints over
// it.
SDL_Surface* SdlPainter::Picture() {
    mPaint.Settle();
    return mFrame.get();
}

// SetClip takes edges, not a size: x 10 with width 30 ends at 40. An empty rectangle is not passed
// on, so the pixel painter keeps its former clip and the draw calls have to check mClipEmpty
// themselves.
void SdlPainter::ClipTo(PixelRect rect) {
    mClipEmpty = rect.Empty();
    if (!mClipEmpty) mPaint.SetClip(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
}

void SdlPainter::BeginFrame(Color clear) {
    const PixelRect canvas = mView.CanvasPixels();
    // The previous frame's clip may still be set, and the background has to reach the whole
    // picture.
    mPaint.ClearClip();
    if (canvas == PixelRect{0, 0, mFrame->w, mFrame->h}) {
        mPaint.Clear(Opaque(clear));
    } else {
        mPaint.Clear(mBars);
        mPaint.Fill(Rect{static_cast<float>(canvas.x), static_cast<float>(canvas.y),
                         static_cast<float>(canvas.w), static_cast<float>(canvas.h)},
                    TintOf(clear));
    }
    // Nothing is painted on the bars.
    ClipTo(canvas);
}

void SdlPainter::SetClip(std::optional<Rect> canvasRect) {
    ClipTo(canvasRect ? mView.ClipPixels(*canvasRect) : mView.CanvasPixels());
}

void SdlPainter::DrawQuad(const QuadCommand& quad) {
    if (mClipEmpty || quad.color.a <= 0.0f) return;
    TextureId texture = quad.texture;
    PixelSize size = mTextures.Size(texture);
    // A texture without a size is drawn as white, so the quad shows as a plain area of its tint.
    if (size.w <= 0 || size.h <= 0) {
        texture = mTextures.White();
        size = mTextures.Size(texture);
    }
    const Rect src = ShownSource(quad.source, size);

    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = mView.CanvasToWindow(quad.corners[i]);
    const bool upright = IsUpright(quad.corners);
    if (upright && texture == mTextures.White()) {
        mPaint.Fill(UprightRect(corners), TintOf(quad.color));
        return;
    }
    const TexelBlock texels = mTextures.Pixels(texture, quad.greyscale);
    const bool shrunk = TexelsShrink(corners, src);
    // Shrinking takes any source rectangle, but the plain copy needs whole texels. What is left,
    // turned quads or part texels at full size or larger, goes to Map below.
    if (upright && (shrunk || IsWholeTexels(src))) {
        Copy(texels, corners, src, quad.flipX, quad.flipY, shrunk, quad.color);
        return;
    }
    for (Vec2& p : corners)
        p = {static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y))};
    mPaint.Map(texels, ShownTexels(src, size), corners, quad.flipX, quad.flipY, TintOf(quad.color));
}

void SdlPainter::Copy(const TexelBlock& texels, const Vec2 (&corners)[4], const Rect& src, bool flipX,
                      bool flipY, bool shrunk, Color color) {
    // A mirrored node (negative scale) arrives with its corners swapped
    // (in the picture, y runs down).
    if (corners[1].x < corners[0].x) flipX = !flipX;
    // Corner 3 normally lies above corner 0, at a smaller y. The flags are toggled, not set, so a
    // flipped quad on a mirrored node comes out unflipped.
    if (corners[3].y > corners[0].y) flipY = !flipY;
    if (shrunk) {
        mPaint.BlitSmooth(texels, src, UprightRect(corners), flipX, flipY, TintOf(color));
        return;
    }
    // DrawQuad sends a source that is not shrunk here only when it has whole texels, so the casts
    // are exact.
    const int source[4] = {static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w),
                           static_cast<int>(src.h)};
    mPaint.Blit(texels, source, UprightRect(corners), flipX, flipY, TintOf(color));
}

void SdlPainter::DrawText(const TextCommand& text) {
    if (mClipEmpty) return;
    DrawGlyphRun(
        text, mGlyphs, [this](int page) { return mTextures.GlyphPage(page); }, *this);
}

void SdlPainter::EndFrame() {
    mPaint.Settle();
}

}  // namespace engine
