/*
 * Fits the canvas into a window and converts points and rectangles between the two. The
 * constructor settles a whole-pixel viewport, and the member conversions work from it; the static
 * ones need no window and only shift the origin and flip y.
 */
#include "engine/render/canvas_view.hpp"

#include "engine/backend/render_backend.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kW = RenderBackend::kCanvasWidth;
constexpr float kH = RenderBackend::kCanvasHeight;
}  // namespace

CanvasView::CanvasView(int windowWidth, int windowHeight) {
    // A window side of 0 counts as 1, which keeps the viewport from being empty and the later
    // divisions from dividing by zero.
    const float w = static_cast<float>(std::max(windowWidth, 1));
    const float h = static_cast<float>(std::max(windowHeight, 1));
    // The tighter side decides: a 1440 x 1280 window allows 2 across but 1 down, so the scale is 1
    // and the 720 wide viewport starts at x 360.
    mScale = std::min(w / kW, h / kH);
    const float vw = std::round(kW * mScale);
    const float vh = std::round(kH * mScale);
    // Whole pixels keep the bars steady while the window is dragged.
    mViewport = {std::floor((w - vw) * 0.5f), std::floor((h - vh) * 0.5f), vw, vh};
}

Vec2 CanvasView::WindowToCanvas(Vec2 pixel) const {
    // Taken from the rounded viewport, not mScale, so the canvas edges land exactly on the
    // viewport's edges and CanvasToWindow is the inverse.
    const float sx = mViewport.w / kW;
    const float sy = mViewport.h / kH;
    return {(pixel.x - mViewport.x) / sx - kW * 0.5f, kH * 0.5f - (pixel.y - mViewport.y) / sy};
}

Vec2 CanvasView::CanvasToWindow(Vec2 canvas) const {
    const float sx = mViewport.w / kW;
    const float sy = mViewport.h / kH;
    return {mViewport.x + (canvas.x + kW * 0.5f) * sx, mViewport.y + (kH * 0.5f - canvas.y) * sy};
}

PixelRect CanvasView::CanvasPixels() const {
    return {static_cast<int>(mViewport.x), static_cast<int>(mViewport.y), static_cast<int>(mViewport.w),
            static_cast<int>(mViewport.h)};
}

PixelRect CanvasView::ClipPixels(Rect canvas) const {
    // With y up, the top edge is y + h; it becomes the smaller y in the window.
    const Vec2 topLeft = CanvasToWindow({canvas.x, canvas.y + canvas.h});
    const Vec2 bottomRight = CanvasToWindow({canvas.x + canvas.w, canvas.y});
    const PixelRect whole = CanvasPixels();
    // Each edge is rounded by itself, not the width, so two clips that share an edge meet without
    // a gap or overlap.
    const int x0 = std::max(static_cast<int>(std::lround(topLeft.x)), whole.x);
    const int y0 = std::max(static_cast<int>(std::lround(topLeft.y)), whole.y);
    const int x1 = std::min(static_cast<int>(std::lround(bottomRight.x)), whole.x + whole.w);
    const int y1 = std::min(static_cast<int>(std::lround(bottomRight.y)), whole.y + whole.h);
    // A clip wholly outside the viewport would give a negative size; it becomes 0, which Empty()
    // reports.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Vec2 CanvasView::CanvasToTarget(Vec2 canvas) {
    return {canvas.x + kW * 0.5f, kH * 0.5f - canvas.y};
}

// The rectangle's top edge becomes its y: a canvas y of 540 with h 100 gives 640 - 640 = 0, the
// top of the target.
Rect CanvasView::CanvasRectToTarget(Rect canvas) {
    return {canvas.x + kW * 0.5f, kH * 0.5f - (canvas.y + canvas.h), canvas.w, canvas.h};
}

}  // namespace engine
