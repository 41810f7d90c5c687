#pragma once

#include "image.hpp"

#include <utility>
#include <vector>

namespace bunstack::artgen {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// Drawing primitives on one picture. Shapes are filled by testing texel
// centres, so half-texel coordinates give symmetric pixel art.
class Painter {
public:
    explicit Painter(Image& target) : mImage(target) {}

    Image& Target() { return mImage; }

    void Dot(int x, int y, Color c) { mImage.Blend(x, y, c); }
    void Rect(int x, int y, int w, int h, Color c);
    // Makes the rectangle fully transparent.
    void Erase(int x, int y, int w, int h);
    void Frame(int x, int y, int w, int h, Color c);
    void HLine(int x, int y, int length, Color c) { Rect(x, y, length, 1, c); }
    void VLine(int x, int y, int length, Color c) { Rect(x, y, 1, length, c); }
    void Line(int x0, int y0, int x1, int y1, Color c);
    void Ellipse(float cx, float cy, float rx, float ry, Color c);
    void Disc(float cx, float cy, float r, Color c) { Ellipse(cx, cy, r, r, c); }
    // A ring of the given thickness inside the ellipse's edge.
    void Ring(float cx, float cy, float rx, float ry, float thickness, Color c);
    void RoundRect(int x, int y, int w, int h, int radius, Color c);
    void Polygon(const std::vector<Point>& points, Color c);
    // A five-pointed star centred at (cx, cy).
    void Star(float cx, float cy, float outer, float inner, Color c);

    // Paints c on every clear texel that touches an opaque one (4-neighbours,
    // plus diagonals when asked): the outer outline of everything drawn so far.
    void Outline(Color c, bool diagonals = false);
    // Paints c over the shape's own edge texels: those whose left, right or lower
    // neighbour is clear (and the upper one when includeTop). Keeps the picture's size.
    void EdgeOutline(Color c, bool includeTop);
    // Gives texels of colour `body` a lit rim where the texel above is not body
    // (outline or clear) and a shaded rim where the texel below is not: light from above.
    void Bevel(Color body, Color lit, Color shaded);
    // Recolours texels of colour from.
    void Replace(Color from, Color to);
    // Recolours every opaque texel, keeping alpha.
    void Tint(Color to);

private:
    Image& mImage;
};

}  // namespace bunstack::artgen
