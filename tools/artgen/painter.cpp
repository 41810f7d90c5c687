/*
 * Draws shapes and whole-picture effects into the image the painter holds. The shapes go through
 * Image::Blend, so translucent colours mix and anything past the edge is dropped. Those with float
 * coordinates fill a texel when its centre, at +0.5, lies inside. Outline, EdgeOutline and Bevel
 * tell filled texels from clear ones, so they belong after the shapes they are meant to affect.
 */
#include "painter.hpp"

#include "palette.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bunstack::artgen {

void Painter::Rect(int x, int y, int w, int h, Color c) {
    for (int py = y; py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) {
            mImage.Blend(px, py, c);
        }
    }
}

void Painter::Erase(int x, int y, int w, int h) {
    for (int py = y; py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) {
            // Uses Set, because blending a transparent colour would change nothing.
            mImage.Set(px, py, Color{});
        }
    }
}

void Painter::Frame(int x, int y, int w, int h, Color c) {
    HLine(x, y, w, c);
    HLine(x, y + h - 1, w, c);
    // The sides leave out the first and last row, so a translucent colour is not blended twice at
    // the corners.
    VLine(x, y + 1, h - 2, c);
    VLine(x + w - 1, y + 1, h - 2, c);
}

// Bresenham's line with integer error steps, both ends included. From (0, 0) to (4, 2) it paints
// (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2), each of them once.
void Painter::Line(int x0, int y0, int x1, int y1, Color c) {
    const int dx = std::abs(x1 - x0);
    const int sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0);
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        mImage.Blend(x0, y0, c);
        if (x0 == x1 && y0 == y1) {
            break;
        }
        // Taken once for both tests, because the first branch changes err before the second one
        // decides.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Painter::Ellipse(float cx, float cy, float rx, float ry, Color c) {
    // Also keeps the divisions below from dividing by zero.
    if (rx <= 0.0f || ry <= 0.0f) {
        return;
    }
    const int x0 = static_cast<int>(std::floor(cx - rx));
    const int x1 = static_cast<int>(std::ceil(cx + rx));
    const int y0 = static_cast<int>(std::floor(cy - ry));
    const int y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float nx = (static_cast<float>(x) + 0.5f - cx) / rx;
            const float ny = (static_cast<float>(y) + 0.5f - cy) / ry;
            // With its centre at (8, 8) and both radii 1, the ellipse fills the 2 x 2 block of
            // columns and rows 7 and 8.
            if (nx * nx + ny * ny <= 1.0f) {
                mImage.Blend(x, y, c);
            }
        }
    }
}

void Painter::Ring(float cx, float cy, float rx, float ry, float thickness, Color c) {
    const int x0 = static_cast<int>(std::floor(cx - rx));
    const int x1 = static_cast<int>(std::ceil(cx + rx));
    const int y0 = static_cast<int>(std::floor(cy - ry));
    const int y1 = static_cast<int>(std::ceil(cy + ry));
    // A thickness as large as the radius would give an inner radius of zero or less. The lower
    // limit keeps the division defined and makes such a ring practically solid.
    const float irx = std::max(rx - thickness, 0.01f);
    const float iry = std::max(ry - thickness, 0.01f);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f - cx;
            const float py = static_cast<float>(y) + 0.5f - cy;
            const float outer = (px / rx) * (px / rx) + (py / ry) * (py / ry);
            const float inner = (px / irx) * (px / irx) + (py / iry) * (py / iry);
            if (outer <= 1.0f && inner > 1.0f) {
                mImage.Blend(x, y, c);
            }
        }
    }
}

void Painter::RoundRect(int x, int y, int w, int h, int radius, Color c) {
    const float r = static_cast<float>(radius);
    for (int py = y; py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) {
            const float fx = static_cast<float>(px - x) + 0.5f;
            const float fy = static_cast<float>(py - y) + 0.5f;
            // Finds the nearest point of the rectangle shrunk by the radius; the texel is filled
            // if it lies within the radius of that point. With radius 3, the corner texel is 2.5
            // away both ways, and 12.5 exceeds 9, so it stays empty, while its neighbour at 8.5 is
            // filled. std::clamp needs its limits in order, so twice the radius must not exceed w
            // or h.
            const float cx = std::clamp(fx, r, static_cast<float>(w) - r);
            const float cy = std::clamp(fy, r, static_cast<float>(h) - r);
            const float dx = fx - cx;
            const float dy = fy - cy;
            if (dx * dx + dy * dy <= r * r) {
                mImage.Blend(px, py, c);
            }
        }
    }
}

// Fills by scanline: each row collects where the edges cross its middle, sorts those positions and
// paints between them in pairs. The last point joins back to the first, and overlapping parts
// follow the even-odd rule.
void Painter::Polygon(const std::vector<Point>& points, Color c) {
    if (points.size() < 3) {
        return;
    }
    float minY = points[0].y;
    float maxY = points[0].y;
    for (const Point& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y) {
        const float sy = static_cast<float>(y) + 0.5f;
        std::vector<float> crossings;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point a = points[i];
            const Point b = points[(i + 1) % points.size()];
            // Counting one end of the edge but not the other means a corner exactly on the
            // scanline is not counted twice where the outline passes through it. Horizontal edges
            // never match, so the division below cannot be by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
                crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            for (int x = static_cast<int>(std::floor(crossings[i]));
                 x <= static_cast<int>(std::ceil(crossings[i + 1])); ++x) {
                const float sx = static_cast<float>(x) + 0.5f;
                // The right end is excluded: crossings at 0 and 4 fill columns 0 to 3, and a
                // neighbouring shape starting at 4 does not overlap.
                if (sx >= crossings[i] && sx < crossings[i + 1]) {
                    mImage.Blend(x, y, c);
                }
            }
        }
    }
}

void Painter::Star(float cx, float cy, float outer, float inner, Color c) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        // Starts straight up, as y grows downwards, and turns 36 degrees per point between outer
        // and inner radius.
        const float angle =
            -std::numbers::pi_v<float> / 2.0f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
        points.push_back(Point{cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    Polygon(points, c);
}

void Painter::Outline(Color c, bool diagonals) {
    // Neighbours are read from this copy; otherwise fresh outline texels would count as filled and
    // the outline would spread.
    const Image before = mImage;
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            // Only clear texels are coloured, so the outline lies around the shape and needs a
            // free texel there. A shape touching the picture's edge gets none on that side.
            if (!before.At(x, y).IsClear()) {
                continue;
            }
            bool touches = !before.At(x - 1, y).IsClear() || !before.At(x + 1, y).IsClear() ||
                           !before.At(x, y - 1).IsClear() || !before.At(x, y + 1).IsClear();
            if (diagonals && !touches) {
                touches = !before.At(x - 1, y - 1).IsClear() || !before.At(x + 1, y - 1).IsClear() ||
                          !before.At(x - 1, y + 1).IsClear() || !before.At(x + 1, y + 1).IsClear();
            }
            if (touches) {
                mImage.Set(x, y, c);
            }
        }
    }
}

// Recolours the shape's own border texels, so its size stays the same. Reads outside the picture
// count as clear, which gives a shape an edge along the picture's border too.
void Painter::EdgeOutline(Color c, bool includeTop) {
    const Image before = mImage;
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            if (before.At(x, y).IsClear()) {
                continue;
            }
            const bool edge = before.At(x - 1, y).IsClear() || before.At(x + 1, y).IsClear() ||
                              before.At(x, y + 1).IsClear() || (includeTop && before.At(x, y - 1).IsClear());
            if (edge) {
                mImage.Set(x, y, c);
            }
        }
    }
}

void Painter::Bevel(Color body, Color lit, Color shaded) {
    const Image before = mImage;
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            if (before.At(x, y) != body) {
                continue;
            }
            // The lit test comes first, so a body only one texel tall is lit and not shaded.
            if (before.At(x, y - 1).IsClear() || before.At(x, y - 1) == palette::kOutline) {
                mImage.Set(x, y, lit);
            } else if (before.At(x, y + 1).IsClear() || before.At(x, y + 1) == palette::kOutline) {
                mImage.Set(x, y, shaded);
            }
        }
    }
}

void Painter::Replace(Color from, Color to) {
    for (int y = 0; y < mImage.Height(); ++y) {
        for (int x = 0; x < mImage.Width(); ++x) {
            if (mImage.At(x, y) == from) {
                mImage.Set(x, y, to);
            }
        }
    }
}

void Painter::Tint(Color to) {
    for (int y = 0; y < mImage.Height(); ++y) {
        for (int x = 0; x < mImage.Width(); ++x) {
            const Color c = mImage.At(x, y);
            if (!c.IsClear()) {
                // Keeps the texel's own alpha, so soft edges stay soft.
                mImage.Set(x, y, to.WithAlpha(c.a));
            }
        }
    }
}

}  // namespace bunstack::artgen
