#pragma once

#include "engine/backend/draw_commands.hpp"
#include "engine/math.hpp"
#include "engine/render/canvas_view.hpp"

#include <cmath>

namespace engine {

// Whether a quad's sides run along the axes (corners lower-left,
// lower-right, upper-right, upper-left), as most pictures are drawn.
inline bool IsUpright(const Vec2 (&c)[4]) {
    constexpr float kEps = 1e-3f;
    auto same = [](float a, float b) { return std::fabs(a - b) < kEps; };
    return same(c[0].y, c[1].y) && same(c[2].y, c[3].y) && same(c[0].x, c[3].x) && same(c[1].x, c[2].x);
}

// The rectangle an upright quad covers, from its lower-left and upper-right
// corners in whatever order a mirrored node gives them.
inline Rect UprightRect(const Vec2 (&c)[4]) {
    return {c[0].x < c[2].x ? c[0].x : c[2].x, c[0].y < c[2].y ? c[0].y : c[2].y, std::fabs(c[2].x - c[0].x),
            std::fabs(c[2].y - c[0].y)};
}

// Whether the texels of `source` come out smaller than a pixel between
// these corners (in pixels): such texels are sampled smoothly, or whole
// strokes of the pixel font would drop out; larger ones stay sharp.
inline bool TexelsShrink(const Vec2 (&c)[4], const Rect& source) {
    // Compared squared: no square roots for the thousands of quads a frame has.
    constexpr float kLeast = 0.999f * 0.999f;
    const float across = (c[1].x - c[0].x) * (c[1].x - c[0].x) + (c[1].y - c[0].y) * (c[1].y - c[0].y);
    const float down = (c[3].x - c[0].x) * (c[3].x - c[0].x) + (c[3].y - c[0].y) * (c[3].y - c[0].y);
    return across < kLeast * source.w * source.w || down < kLeast * source.h * source.h;
}

// The pixels a rectangle (in pixels) covers: those whose centres lie inside
// it, as a GPU rasterises, so pieces that share an edge meet without a gap
// at any scale.
inline PixelRect CoveredPixels(const Rect& r) {
    auto edge = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
    const int x = edge(r.x);
    const int y = edge(r.y);
    return {x, y, edge(r.x + r.w) - x, edge(r.y + r.h) - y};
}

// The texels a quad shows: its source, or the whole texture when it names none.
inline Rect ShownSource(const Rect& source, PixelSize texture) {
    if (source.w > 0.0f && source.h > 0.0f) return source;
    return {0.0f, 0.0f, static_cast<float>(texture.w), static_cast<float>(texture.h)};
}

// Whether a source rectangle lies on whole texels.
inline bool IsWholeTexels(const Rect& r) {
    auto whole = [](float v) { return v == std::floor(v); };
    return whole(r.x) && whole(r.y) && whole(r.w) && whole(r.h);
}

}  // namespace engine
