#pragma once

#include "engine/math.hpp"

#include <cmath>

namespace engine {

// Whether a quad's sides run along the axes (corners lower-left,
// lower-right, upper-right, upper-left), as most pictures are drawn.
inline bool IsUpright(const Vec2 (&c)[4]) {
    constexpr float kEps = 1e-3f;
    auto same = [](float a, float b) { return std::fabs(a - b) < kEps; };
    return same(c[0].y, c[1].y) && same(c[2].y, c[3].y) && same(c[0].x, c[3].x) && same(c[1].x, c[2].x);
}

// Whether a source rectangle lies on whole texels.
inline bool IsWholeTexels(const Rect& r) {
    auto whole = [](float v) { return v == std::floor(v); };
    return whole(r.x) && whole(r.y) && whole(r.w) && whole(r.h);
}

}  // namespace engine
