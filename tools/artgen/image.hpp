#pragma once

#include "color.hpp"

#include <vector>

namespace bunstack::artgen {

// A plain RGBA picture, origin top-left, y down. Writes outside are ignored so
// painters can draw shapes that cross the edge.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color{});

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; }

    Color At(int x, int y) const;
    void Set(int x, int y, Color c);
    // Alpha-composites c over the texel.
    void Blend(int x, int y, Color c);
    void Fill(Color c);

    // Composites src with its top-left at (x, y).
    void Blit(const Image& src, int x, int y);
    // Copies src texels as they are (including transparency) with its top-left at (x, y).
    void Copy(const Image& src, int x, int y);

    Image Scaled(int factor) const;
    Image FlippedX() const;
    Image Cropped(int x, int y, int w, int h) const;
    // Moves every texel by (dx, dy); what leaves the picture is lost.
    Image Shifted(int dx, int dy) const;

    const std::vector<Color>& Texels() const { return mTexels; }

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<Color> mTexels;
};

}  // namespace bunstack::artgen
