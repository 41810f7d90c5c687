/*
 * Turns canvas-space drawing commands into vertices in target pixels and groups neighbours that
 * can share a draw call. BeginFrame empties the lists and takes the view's canvas rectangle,
 * SetClip narrows what follows, and DrawQuad culls, batches and appends. DrawText feeds its glyph
 * quads back through DrawQuad, so text obeys the same clip and batching. The lists stay readable
 * until the next BeginFrame.
 */
#include "engine/render/quad_batcher.hpp"

#include "engine/render/glyph_atlas.hpp"
#include "engine/render/glyph_run.hpp"
#include "engine/render/quad_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

VertexColor ToVertexColor(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// The pattern is built once, at the first call, and every caller gets a prefix of it. A count
// above kMaxBatchQuads is cut to that limit, so the span can be shorter than asked for.
std::span<const std::uint16_t> QuadBatcher::QuadIndices(std::uint32_t quads) {
    static const std::vector<std::uint16_t> kPattern = [] {
        std::vector<std::uint16_t> indices;
        indices.reserve(static_cast<std::size_t>(kMaxBatchQuads) * 6);
        for (std::uint32_t q = 0; q < kMaxBatchQuads; ++q) {
            // The last quad starts at 16382 * 4 = 65528 and its highest index is 65531, which
            // still fits in 16 bits.
            const auto base = static_cast<std::uint16_t>(q * 4);
            for (std::uint16_t corner : {0, 1, 2, 0, 2, 3})
                indices.push_back(static_cast<std::uint16_t>(base + corner));
        }
        return indices;
    }();
    return std::span<const std::uint16_t>(kPattern).first(
        static_cast<std::size_t>(std::min(quads, kMaxBatchQuads)) * 6);
}

void QuadBatcher::BeginFrame(Color clear) {
    mClear = ToVertexColor(clear);
    mVertices.clear();
    mBatches.clear();
    mShapes.clear();
    mSizedTexture = {};
    mCanvas = mView.CanvasPixels();
    mClip = mCanvas;
    mClipEmpty = mCanvas.Empty();
}

void QuadBatcher::SetClip(std::optional<Rect> canvasRect) {
    mClip = canvasRect ? mView.ClipPixels(*canvasRect) : mCanvas;
    mClipEmpty = mClip.Empty();
}

void QuadBatcher::DrawText(const TextCommand& text) {
    if (mClipEmpty) return;
    DrawGlyphRun(
        text, mGlyphs, [this](int page) { return mTextures.GlyphPage(page); }, *this);
}

void QuadBatcher::DrawQuad(const QuadCommand& quad) {
    const VertexColor color = ToVertexColor(quad.color);
    // Tested on the rounded byte, so an alpha of 0.001 (0.255 of 255) counts as transparent too.
    if (mClipEmpty || color.a == 0) return;
    if (quad.texture != mSizedTexture) {
        mSizedTexture = quad.texture;
        mSize = mTextures.Size(quad.texture);
    }
    if (mSize.w <= 0 || mSize.h <= 0) return;
    const auto tw = static_cast<float>(mSize.w);
    const auto th = static_cast<float>(mSize.h);
    const Rect src = ShownSource(quad.source, mSize);

    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = mView.CanvasToWindow(quad.corners[i]);
    const Rect bounds = BoundsOf(p);
    // A quad that only touches the clip's edge covers none of it, hence the inclusive comparisons.
    // The test uses the bounding box, so a rotated quad may pass without being visible.
    if (bounds.x >= static_cast<float>(mClip.x + mClip.w) ||
        bounds.y >= static_cast<float>(mClip.y + mClip.h) ||
        bounds.x + bounds.w <= static_cast<float>(mClip.x) ||
        bounds.y + bounds.h <= static_cast<float>(mClip.y)) {
        return;
    }

    const bool smooth = TexelsShrink(p, src);

    QuadBatch* batch = mBatches.empty() ? nullptr : &mBatches.back();
    // Only the last batch can grow. Joining an earlier one would change the drawing order and
    // break its unbroken run of vertices.
    if (!batch || batch->texture != quad.texture || batch->greyscale != quad.greyscale ||
        batch->smooth != smooth || batch->clip != mClip || batch->quadCount == kMaxBatchQuads) {
        // QuadCount is read before this quad's vertices are pushed, so with 12 vertices stored
        // firstQuad is 3.
        mBatches.push_back(
            {quad.texture, quad.greyscale, smooth, mClip, static_cast<std::uint32_t>(QuadCount()), 0});
        batch = &mBatches.back();
    }
    ++batch->quadCount;

    // Corners run lower-left, lower-right, upper-right, upper-left; the
    // bottom edge shows the bottom of the source unless flipped.
    const float left = (quad.flipX ? src.x + src.w : src.x) / tw;
    const float right = (quad.flipX ? src.x : src.x + src.w) / tw;
    const float bottom = (quad.flipY ? src.y : src.y + src.h) / th;
    const float top = (quad.flipY ? src.y + src.h : src.y) / th;
    mVertices.push_back({p[0].x, p[0].y, left, bottom, color});
    mVertices.push_back({p[1].x, p[1].y, right, bottom, color});
    mVertices.push_back({p[2].x, p[2].y, right, top, color});
    mVertices.push_back({p[3].x, p[3].y, left, top, color});

    if (mKeepShapes) {
        QuadShape shape;
        shape.upright = IsUpright(quad.corners);
        shape.wholeTexels = IsWholeTexels(src);
        // A mirrored node (negative scale) arrives with its corners swapped.
        shape.flipX = quad.flipX != (quad.corners[1].x < quad.corners[0].x);
        // Two mirrorings cancel out, hence the inequality. The canvas corners are compared because
        // y runs up there, while in target pixels it runs down.
        shape.flipY = quad.flipY != (quad.corners[3].y < quad.corners[0].y);
        shape.target = UprightRect(p);
        shape.source = src;
        mShapes.push_back(shape);
    }
}

}  // namespace engine
