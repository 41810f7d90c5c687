#pragma once

#include "engine/math.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A block of 0xAARRGGBB texels to paint from; rows are `pitch` texels apart.
struct TexelBlock {
    const std::uint32_t* pixels = nullptr;
    int w = 0;
    int h = 0;
    int pitch = 0;

    const std::uint32_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
};

// A block of 0xAARRGGBB pixels to paint on.
struct PixelBlock {
    std::uint32_t* pixels = nullptr;
    int w = 0;
    int h = 0;
    int pitch = 0;

    std::uint32_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
    TexelBlock Texels() const { return {pixels, w, h, pitch}; }
};

// Colour multiplied into the texels, 0..255 per channel.
struct Tint {
    std::uint32_t r = 255;
    std::uint32_t g = 255;
    std::uint32_t b = 255;
    std::uint32_t a = 255;

    bool IsWhite() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

// Paints the quads the game uses straight into memory, alpha-blended
// (straight alpha, "over") and nearest-neighbour sampled. Coordinates are
// target pixels, y down. The renderer's generic per-pixel paths cost several
// times more for the same picture.
class PixelPainter {
public:
    explicit PixelPainter(PixelBlock target);

    // Lays the colour before the next thing painted, unless that covers the
    // whole target anyway.
    void Clear(std::uint32_t argb);
    // Brings the pixels up to date; call before reading them.
    void Settle();
    // Half-open pixel bounds; an empty rectangle hides everything.
    void SetClip(int x0, int y0, int x1, int y1);
    void ClearClip();

    void Fill(const Rect& dst, Tint tint);
    // An upright copy of whole texels `src` (x, y, w, h) into `dst`, scaled.
    void Blit(const TexelBlock& texture, const int (&src)[4], const Rect& dst, bool flipX, bool flipY,
              Tint tint);
    // An upright copy of `src` into `dst` where texels come out smaller than
    // pixels: each pixel samples the four texels around its centre, so thin
    // strokes fade instead of dropping out.
    void BlitSmooth(const TexelBlock& texture, const Rect& src, const Rect& dst, bool flipX, bool flipY,
                    Tint tint);
    // Any parallelogram: corners lower-left, lower-right, upper-right,
    // upper-left; `src` may fall between texels.
    void Map(const TexelBlock& texture, const Rect& src, const Vec2 (&corners)[4], bool flipX, bool flipY,
             Tint tint);

private:
    struct Run {
        int column;  // texel column
        int offset;  // first target pixel, from the left of the painted part
        int length;
    };
    struct Tap {
        int first;          // texel column (or row) left of (above) the centre
        int second;         // the one right of (below) it
        std::uint32_t far;  // weight of `second`, 0..256
    };
    void BlitRows(const TexelBlock& texture, int x0, int y0, int y1, Tint tint);
    static void Taps(float first, float count, int pixels, bool flip, std::vector<Tap>& out);

    PixelBlock mTarget;
    int mClip[4];
    std::uint32_t mClear = 0;
    bool mClearPending = false;
    std::vector<Run> mRuns;  // reused from blit to blit
    std::vector<int> mRows;
    std::vector<Tap> mTaps;     // per target column
    std::vector<Tap> mRowTaps;  // per target row
};

}  // namespace engine
