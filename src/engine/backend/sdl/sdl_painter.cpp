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

namespace engine {

namespace {

constexpr int kCanvasW = static_cast<int>(RenderBackend::kCanvasWidth);
constexpr int kCanvasH = static_cast<int>(RenderBackend::kCanvasHeight);

Tint TintOf(Color color) {
    const VertexColor c = ToVertexColor(color);
    return {c.r, c.g, c.b, c.a};
}

SurfacePtr MakeFrame() {
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!frame) ThrowSdlError("cannot create the 720x1280 canvas");
    return frame;
}

// Turned and part-texel pieces have always been drawn the way the renderer's
// triangles sample them: corners and source edges snap to whole pixels and
// texels, and the quad spreads one texel fewer than its source spans. The art
// is tuned to that look; keep it.
Rect ShownTexels(const Rect& src, float tw, float th) {
    auto snap = [](float v, float size) { return static_cast<float>(static_cast<int>(v / size * size)); };
    const float x0 = snap(src.x, tw);
    const float y0 = snap(src.y, th);
    const float w = std::max(snap(src.x + src.w, tw) - x0 - 1.0f, 1.0f);
    const float h = std::max(snap(src.y + src.h, th) - y0 - 1.0f, 1.0f);
    return {x0, y0, w, h};
}

}  // namespace

SdlPainter::SdlPainter(SdlTextures& textures, GlyphAtlas& glyphs)
    : mTextures(textures), mGlyphs(glyphs), mFrame(MakeFrame()), mPaint(BlockOf(mFrame.get())) {}

SDL_Surface* SdlPainter::Picture() {
    mPaint.Settle();
    return mFrame.get();
}

void SdlPainter::BeginFrame(Color clear) {
    mPaint.ClearClip();
    mClipEmpty = false;
    const Tint c = TintOf(clear);
    mPaint.Clear(0xFF000000u | (c.r << 16) | (c.g << 8) | c.b);
}

void SdlPainter::SetClip(std::optional<Rect> canvasRect) {
    mClipEmpty = false;
    if (!canvasRect) {
        mPaint.ClearClip();
        return;
    }
    const Rect r = CanvasView::CanvasRectToTarget(*canvasRect);
    const int x0 = static_cast<int>(std::lround(r.x));
    const int y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w));
    const int y1 = static_cast<int>(std::lround(r.y + r.h));
    if (x1 <= x0 || y1 <= y0) {
        mClipEmpty = true;
        return;
    }
    mPaint.SetClip(x0, y0, x1, y1);
}

void SdlPainter::DrawQuad(const QuadCommand& quad) {
    if (mClipEmpty || quad.color.a <= 0.0f) return;
    TextureId texture = quad.texture;
    PixelSize size = mTextures.Size(texture);
    if (size.w <= 0 || size.h <= 0) {
        texture = mTextures.White();
        size = mTextures.Size(texture);
    }
    const auto tw = static_cast<float>(size.w);
    const auto th = static_cast<float>(size.h);
    Rect src = quad.source;
    if (src.w <= 0.0f || src.h <= 0.0f) src = {0.0f, 0.0f, tw, th};

    const bool upright = IsUpright(quad.corners);
    if (upright && texture == mTextures.White()) {
        mPaint.Fill(TargetRect(quad.corners), TintOf(quad.color));
        return;
    }
    const TexelBlock texels = mTextures.Pixels(texture, quad.greyscale);
    if (upright && IsWholeTexels(src)) {
        Copy(texels, quad.corners, src, quad.flipX, quad.flipY, quad.color);
        return;
    }
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = CanvasView::CanvasToTarget(quad.corners[i]);
        corners[i] = {static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y))};
    }
    mPaint.Map(texels, ShownTexels(src, tw, th), corners, quad.flipX, quad.flipY, TintOf(quad.color));
}

Rect SdlPainter::TargetRect(const Vec2 (&corners)[4]) {
    const Vec2 a = CanvasView::CanvasToTarget(corners[0]);
    const Vec2 b = CanvasView::CanvasToTarget(corners[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void SdlPainter::Copy(const TexelBlock& texels, const Vec2 (&corners)[4], const Rect& src, bool flipX, bool flipY,
                      Color color) {
    // A mirrored node (negative scale) arrives with its corners swapped.
    if (corners[1].x < corners[0].x) flipX = !flipX;
    if (corners[3].y < corners[0].y) flipY = !flipY;
    const int source[4] = {static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w),
                           static_cast<int>(src.h)};
    mPaint.Blit(texels, source, TargetRect(corners), flipX, flipY, TintOf(color));
}

void SdlPainter::DrawText(const TextCommand& text) {
    if (mClipEmpty) return;
    DrawGlyphRun(text, mGlyphs, [this](int page) { return mTextures.GlyphPage(page); }, *this);
}

void SdlPainter::EndFrame() {
    mPaint.Settle();
    mPaint.ClearClip();
}

}  // namespace engine
