#pragma once

#include "engine/math.hpp"

#include <cstdint>

namespace engine {

// The bars around a letterboxed canvas: the palette's ink, 0xRRGGBB.
inline constexpr std::uint32_t kLetterboxBarsRgb = 0x2B1A12;

// Whole pixels, top-left origin, y down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(PixelRect, PixelRect) = default;
};

// Where the 720 x 1280 canvas sits inside a window of any size: scaled to
// fit, centred, with bars on the long side. Canvas coordinates have their
// origin at the centre and y up; pixel coordinates start top-left, y down.
class CanvasView {
public:
    CanvasView() = default;
    CanvasView(int windowWidth, int windowHeight);

    // The letterboxed canvas area in window pixels (x, y is its top-left).
    Rect Viewport() const { return mViewport; }
    float Scale() const { return mScale; }

    // The viewport in whole pixels.
    PixelRect CanvasPixels() const;

    Vec2 WindowToCanvas(Vec2 pixel) const;
    Vec2 CanvasToWindow(Vec2 canvas) const;
    // A canvas rectangle (a panel's clip) in whole pixels, cut to the viewport.
    PixelRect ClipPixels(Rect canvas) const;

    // Canvas point to a pixel of the canvas-sized render target (scale 1).
    static Vec2 CanvasToTarget(Vec2 canvas);
    // A y-up canvas rectangle as a y-down rectangle of the render target.
    static Rect CanvasRectToTarget(Rect canvas);

private:
    Rect mViewport{0.0f, 0.0f, 720.0f, 1280.0f};
    float mScale = 1.0f;
};

}  // namespace engine
