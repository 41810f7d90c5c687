#include "engine/backend/sdl/pixel_painter.hpp"

#include "engine/render/quad_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// v / 255 for v in 0..65534, without a division.
inline std::uint32_t Div255(std::uint32_t v) {
    return (v + 1 + (v >> 8)) >> 8;
}

// The same on both 16-bit halves of v at once.
inline std::uint32_t Div255Pair(std::uint32_t v) {
    return ((v + 0x00010001u + ((v >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// A texel with the tint multiplied in, its colour premultiplied by its
// alpha, ready to lay over any number of pixels.
struct Ink {
    std::uint32_t premultiplied = 0;  // alpha in the top byte
    std::uint32_t keep = 255;         // how much of the pixel below stays
};

inline Ink InkOf(std::uint32_t texel, Tint tint) {
    const std::uint32_t a = Div255((texel >> 24) * tint.a);
    if (a == 0) return {};
    std::uint32_t r = Div255(((texel >> 16) & 0xFF) * tint.r);
    std::uint32_t g = Div255(((texel >> 8) & 0xFF) * tint.g);
    std::uint32_t b = Div255((texel & 0xFF) * tint.b);
    if (a < 255) {
        r = Div255(r * a);
        g = Div255(g * a);
        b = Div255(b * a);
    }
    return {(a << 24) | (r << 16) | (g << 8) | b, 255 - a};
}

inline std::uint32_t Lay(Ink ink, std::uint32_t dst) {
    const std::uint32_t rb = Div255Pair((dst & 0x00FF00FFu) * ink.keep);
    const std::uint32_t ag = Div255Pair(((dst >> 8) & 0x00FF00FFu) * ink.keep);
    return ink.premultiplied + ((ag << 8) | rb);
}

// Lays one ink over n pixels: a plain fill when it covers them.
inline void LayRun(std::uint32_t* dst, int n, Ink ink) {
    if (ink.keep == 255) return;
    if (ink.keep == 0) {
        std::fill_n(dst, n, ink.premultiplied);
        return;
    }
    for (int i = 0; i < n; ++i) dst[i] = Lay(ink, dst[i]);
}

// `count` texels from `first` stretched over `pixels` target pixels from `at`.
struct Span {
    int first;
    int count;
    int at;
    int pixels;

    // 16.16 steps from the middle of the first pixel, as a scaled blit takes
    // them; mirrored, the mirror image of the stretched span.
    int Texel(int target, bool flip) const {
        const std::int64_t step = (static_cast<std::int64_t>(count) << 16) / std::max(pixels, 1);
        const std::int64_t i = flip ? at + pixels - 1 - target : target - at;
        return first + std::clamp(static_cast<int>((step / 2 + step * i) >> 16), 0, count - 1);
    }
};

// Cuts a span to the pixels [lo, hi) the way a clipped scaled blit does.
Span ClipSpan(const Span& span, int lo, int hi) {
    if (span.at >= lo && span.at + span.pixels <= hi) return span;
    const double scale = static_cast<double>(span.pixels) / span.count;
    double src0 = span.first;
    double src1 = src0 + span.count - 1;
    double dst0 = span.at - lo;
    double dst1 = dst0 + span.pixels - 1;
    const double size = hi - lo;
    if (dst0 < 0) {
        src0 -= dst0 / scale;
        dst0 = 0;
    }
    if (dst1 >= size) {
        src1 -= (dst1 - size + 1) / scale;
        dst1 = size - 1;
    }
    const int first = static_cast<int>(std::floor(src0 + 0.5));
    return {first, std::max(static_cast<int>(std::floor(src1 + 1.5)) - first, 1),
            static_cast<int>(std::floor(dst0 + 0.5)) + lo, static_cast<int>(std::floor(dst1 - dst0 + 1.5))};
}

// One row of a turned picture: texel positions in 16.16 fixed point that
// move by a constant step from pixel to pixel.
template <bool kPlain>
void MapRow(std::uint32_t* dst, int n, const std::uint32_t* texels, std::int64_t pitch, std::int64_t u,
            std::int64_t v, std::int64_t stepU, std::int64_t stepV, Tint tint) {
    // Enlarged art repeats each texel over several pixels: its ink is reused.
    // (A clear texel's ink is the empty one, so no texel is seen at first.)
    std::uint32_t seen = 0;
    Ink ink;
    for (int i = 0; i < n; ++i, u += stepU, v += stepV) {
        const std::uint32_t texel = texels[(v >> 16) * pitch + (u >> 16)];
        if (kPlain && (texel >> 24) == 255) {
            dst[i] = texel;
            continue;
        }
        if (texel != seen) {
            seen = texel;
            ink = InkOf(texel, tint);
        }
        if (ink.keep != 255) dst[i] = Lay(ink, dst[i]);
    }
}

// The same for a row whose ends rounding put a hair outside the texture.
void MapRowClamped(std::uint32_t* dst, int n, const TexelBlock& texture, std::int64_t u, std::int64_t v,
                   std::int64_t stepU, std::int64_t stepV, Tint tint) {
    for (int i = 0; i < n; ++i, u += stepU, v += stepV) {
        const int tu = std::clamp(static_cast<int>(u >> 16), 0, texture.w - 1);
        const int tv = std::clamp(static_cast<int>(v >> 16), 0, texture.h - 1);
        const Ink ink = InkOf(texture.Row(tv)[tu], tint);
        if (ink.keep != 255) dst[i] = Lay(ink, dst[i]);
    }
}

// Mixes two texels, `far` of 256 parts of the second; each channel alone.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t far) {
    const std::uint32_t near = 256 - far;
    const std::uint32_t rb = (((a & 0x00FF00FFu) * near + (b & 0x00FF00FFu) * far) >> 8) & 0x00FF00FFu;
    const std::uint32_t ag =
        ((((a >> 8) & 0x00FF00FFu) * near + ((b >> 8) & 0x00FF00FFu) * far) >> 8) & 0x00FF00FFu;
    return (ag << 8) | rb;
}

}  // namespace

// Where the pixels of a span sample a shrunk source: for pixel i of `pixels`
// the two texels of [first, first + count) around its centre.
void PixelPainter::Taps(float first, float count, int pixels, bool flip, std::vector<Tap>& out) {
    out.resize(static_cast<std::size_t>(pixels));
    const int lo = static_cast<int>(std::floor(first));
    const int hi = std::max(static_cast<int>(std::ceil(first + count)) - 1, lo);
    for (int i = 0; i < pixels; ++i) {
        const float along = (static_cast<float>(i) + 0.5f) * count / static_cast<float>(pixels);
        const float at = first + (flip ? count - along : along) - 0.5f;
        const float base = std::floor(at);
        const int texel = static_cast<int>(base);
        out[static_cast<std::size_t>(i)] = {std::clamp(texel, lo, hi), std::clamp(texel + 1, lo, hi),
                                            static_cast<std::uint32_t>((at - base) * 256.0f)};
    }
}

namespace {

// Floor of a value well within the range of int: without a call into libm.
inline std::int64_t FloorToInt(double v) {
    const auto t = static_cast<std::int64_t>(v);
    return t - (v < static_cast<double>(t) ? 1 : 0);
}

// Which pixels of a row have their centre inside a parallelogram: s and t
// are linear in the pixel position and the inside is 0 <= s, t < 1.
class QuadSpans {
public:
    QuadSpans(Vec2 origin, float dsdx, float dsdy, float dtdx, float dtdy)
        : mOrigin(origin), mS{dsdx, dsdy, 0.0, 0.0}, mT{dtdx, dtdy, 0.0, 0.0} {
        for (Bound* bound : {&mS, &mT}) {
            bound->atZero = static_cast<double>(bound->perX) * (0.5 - origin.x);
            bound->inverse = bound->perX != 0.0f ? 1.0 / bound->perX : 0.0;
        }
    }

    std::pair<float, float> At(int x, int y) const {
        const float px = static_cast<float>(x) + 0.5f - mOrigin.x;
        const float py = static_cast<float>(y) + 0.5f - mOrigin.y;
        return {px * mS.perX + py * mS.perY, px * mT.perX + py * mT.perY};
    }
    // How much s and t change from one pixel to the next along a row.
    std::pair<double, double> Step() const { return {mS.perX, mT.perX}; }
    bool Inside(int x, int y) const {
        const auto [s, t] = At(x, y);
        return s >= 0.0f && s < 1.0f && t >= 0.0f && t < 1.0f;
    }

    // [from, to) of the row within [x0, x1): solved for each bound, then the
    // ends settled by the exact test so rounding never adds or drops a pixel.
    std::pair<int, int> Row(int y, int x0, int x1) const {
        std::int64_t lo = x0;
        std::int64_t hi = x1;
        const float py = static_cast<float>(y) + 0.5f - mOrigin.y;
        for (const Bound* bound : {&mS, &mT}) {
            // value(x) = base + perX * x must lie in [0, 1).
            const double base = bound->atZero + static_cast<double>(py * bound->perY);
            if (bound->perX == 0.0f) {
                if (base < 0.0 || base >= 1.0) return {0, 0};
                continue;
            }
            const double a = -base * bound->inverse;
            const double b = (1.0 - base) * bound->inverse;
            lo = std::max(lo, FloorToInt(std::min(a, b)));
            hi = std::min(hi, FloorToInt(std::max(a, b)) + 2);
        }
        if (hi <= lo) return {0, 0};
        auto from = static_cast<int>(lo);
        auto to = static_cast<int>(hi);
        while (from < to && !Inside(from, y)) ++from;
        while (to > from && !Inside(to - 1, y)) --to;
        return {from, to};
    }

private:
    struct Bound {
        float perX;
        float perY;
        double atZero;   // perX * (0.5 - origin.x)
        double inverse;  // 1 / perX
    };
    Vec2 mOrigin;
    Bound mS;
    Bound mT;
};

}  // namespace

PixelPainter::PixelPainter(PixelBlock target) : mTarget(target), mClip{0, 0, target.w, target.h} {}

void PixelPainter::Clear(std::uint32_t argb) {
    mClear = argb;
    mClearPending = true;
}

void PixelPainter::Settle() {
    if (!mClearPending) return;
    mClearPending = false;
    for (int y = 0; y < mTarget.h; ++y) std::fill_n(mTarget.Row(y), mTarget.w, mClear);
}

void PixelPainter::SetClip(int x0, int y0, int x1, int y1) {
    mClip[0] = std::clamp(x0, 0, mTarget.w);
    mClip[1] = std::clamp(y0, 0, mTarget.h);
    mClip[2] = std::clamp(x1, mClip[0], mTarget.w);
    mClip[3] = std::clamp(y1, mClip[1], mTarget.h);
}

void PixelPainter::ClearClip() {
    SetClip(0, 0, mTarget.w, mTarget.h);
}

void PixelPainter::Fill(const Rect& dst, Tint tint) {
    if (tint.a == 0) return;
    const auto [dx, dy, dw, dh] = CoveredPixels(dst);
    const int x0 = std::max(dx, mClip[0]);
    const int y0 = std::max(dy, mClip[1]);
    const int x1 = std::min(dx + dw, mClip[2]);
    const int y1 = std::min(dy + dh, mClip[3]);
    if (x1 <= x0 || y1 <= y0) return;
    // A clear colour about to be painted over in full need not be laid first.
    if (tint.a == 255 && x0 == 0 && y0 == 0 && x1 == mTarget.w && y1 == mTarget.h) mClearPending = false;
    Settle();
    const Ink ink = InkOf(0xFF000000u | (tint.r << 16) | (tint.g << 8) | tint.b, Tint{255, 255, 255, tint.a});
    for (int y = y0; y < y1; ++y) LayRun(mTarget.Row(y) + x0, x1 - x0, ink);
}

void PixelPainter::BlitRows(const TexelBlock& texture, int x0, int y0, int y1, Tint tint) {
    const bool plain = tint.IsWhite();
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* src = texture.Row(mRows[static_cast<std::size_t>(y - y0)]);
        std::uint32_t* dst = mTarget.Row(y) + x0;
        for (const Run& run : mRuns) {
            const std::uint32_t texel = src[run.column];
            const std::uint32_t alpha = texel >> 24;
            if (plain && alpha == 0) continue;
            if (plain && alpha == 255)
                std::fill_n(dst + run.offset, run.length, texel);
            else
                LayRun(dst + run.offset, run.length, InkOf(texel, tint));
        }
    }
}

void PixelPainter::Blit(const TexelBlock& texture, const int (&src)[4], const Rect& dst, bool flipX,
                        bool flipY, Tint tint) {
    if (tint.a == 0) return;
    const int sx = std::clamp(src[0], 0, texture.w);
    const int sy = std::clamp(src[1], 0, texture.h);
    const int sw = std::min(src[2], texture.w - sx);
    const int sh = std::min(src[3], texture.h - sy);
    const auto [dx, dy, dw, dh] = CoveredPixels(dst);
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    const int x0 = std::max(dx, mClip[0]);
    const int y0 = std::max(dy, mClip[1]);
    const int x1 = std::min(dx + dw, mClip[2]);
    const int y1 = std::min(dy + dh, mClip[3]);
    if (x1 <= x0 || y1 <= y0) return;

    // A mirrored copy, or one reaching past the canvas, is stretched whole and
    // then clipped. A straight one inside the canvas but cut by the clip is
    // stretched from the part of the source left after cutting, rounded to
    // whole texels: its texel edges shift a little, as they always have.
    Span across{sx, sw, dx, dw};
    Span down{sy, sh, dy, dh};
    const bool inside = dx >= 0 && dy >= 0 && dx + dw <= mTarget.w && dy + dh <= mTarget.h;
    if (!flipX && !flipY && inside) {
        across = ClipSpan(across, mClip[0], mClip[2]);
        down = ClipSpan(down, mClip[1], mClip[3]);
    }
    // Pixel art is enlarged: neighbouring pixels share a texel column, so
    // each row is painted as runs of one texel.
    mRuns.clear();
    for (int x = x0; x < x1; ++x) {
        const int column = across.Texel(x, flipX);
        if (!mRuns.empty() && mRuns.back().column == column)
            ++mRuns.back().length;
        else
            mRuns.push_back(Run{column, x - x0, 1});
    }
    mRows.resize(static_cast<std::size_t>(y1 - y0));
    for (int y = y0; y < y1; ++y) mRows[static_cast<std::size_t>(y - y0)] = down.Texel(y, flipY);
    Settle();
    BlitRows(texture, x0, y0, y1, tint);
}

void PixelPainter::Map(const TexelBlock& texture, const Rect& src, const Vec2 (&c)[4], bool flipX, bool flipY,
                       Tint tint) {
    if (tint.a == 0 || texture.w <= 0 || texture.h <= 0) return;
    const Vec2 e1{c[1].x - c[0].x, c[1].y - c[0].y};  // along the bottom edge
    const Vec2 e2{c[3].x - c[0].x, c[3].y - c[0].y};  // up the left edge
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (std::fabs(det) < 1e-6f) return;

    const Rect bounds = BoundsOf(c);
    const int x0 = std::max(static_cast<int>(std::floor(bounds.x)), mClip[0]);
    const int y0 = std::max(static_cast<int>(std::floor(bounds.y)), mClip[1]);
    const int x1 = std::min(static_cast<int>(std::ceil(bounds.x + bounds.w)), mClip[2]);
    const int y1 = std::min(static_cast<int>(std::ceil(bounds.y + bounds.h)), mClip[3]);
    if (x1 <= x0 || y1 <= y0) return;

    // s runs along e1, t along e2, both 0..1 inside the quad; a pixel is
    // inside when its centre is.
    const QuadSpans spans{c[0], e2.y / det, -e2.x / det, -e1.y / det, e1.x / det};
    const float u0 = flipX ? src.x + src.w : src.x;
    const float du = flipX ? -src.w : src.w;
    const float v0 = flipY ? src.y : src.y + src.h;  // the bottom edge shows the bottom of the source
    const float dv = flipY ? src.h : -src.h;
    // Along a row the texel position moves by a constant step: 16.16 fixed
    // point from the span's first pixel, with no tests per pixel.
    const auto stepU = static_cast<std::int64_t>(std::lround(spans.Step().first * du * 65536.0));
    const auto stepV = static_cast<std::int64_t>(std::lround(spans.Step().second * dv * 65536.0));
    const bool plain = tint.IsWhite();
    Settle();
    for (int y = y0; y < y1; ++y) {
        const auto [from, to] = spans.Row(y, x0, x1);
        if (from >= to) continue;
        const auto [s, t] = spans.At(from, y);
        std::int64_t u = FloorToInt((u0 + static_cast<double>(s) * du) * 65536.0);
        std::int64_t v = FloorToInt((v0 + static_cast<double>(t) * dv) * 65536.0);
        const int n = to - from;
        // Both ends inside the texture means every pixel between is.
        auto inTexture = [&](std::int64_t fu, std::int64_t fv) {
            return fu >= 0 && (fu >> 16) < texture.w && fv >= 0 && (fv >> 16) < texture.h;
        };
        const bool clamped = !inTexture(u, v) || !inTexture(u + stepU * (n - 1), v + stepV * (n - 1));

        std::uint32_t* dst = mTarget.Row(y) + from;
        if (clamped) {
            MapRowClamped(dst, n, texture, u, v, stepU, stepV, tint);
        } else if (plain) {
            MapRow<true>(dst, n, texture.pixels, texture.pitch, u, v, stepU, stepV, tint);
        } else {
            MapRow<false>(dst, n, texture.pixels, texture.pitch, u, v, stepU, stepV, tint);
        }
    }
}

void PixelPainter::BlitSmooth(const TexelBlock& texture, const Rect& src, const Rect& dst, bool flipX,
                              bool flipY, Tint tint) {
    if (tint.a == 0 || src.w <= 0.0f || src.h <= 0.0f) return;
    const auto [dx, dy, dw, dh] = CoveredPixels(dst);
    if (dw <= 0 || dh <= 0) return;
    const int x0 = std::max(dx, mClip[0]);
    const int y0 = std::max(dy, mClip[1]);
    const int x1 = std::min(dx + dw, mClip[2]);
    const int y1 = std::min(dy + dh, mClip[3]);
    if (x1 <= x0 || y1 <= y0) return;
    // The source rectangle, kept inside the texture, is all a pixel may read.
    const Rect inside{std::clamp(src.x, 0.0f, static_cast<float>(texture.w)),
                      std::clamp(src.y, 0.0f, static_cast<float>(texture.h)), 0.0f, 0.0f};
    const float w = std::min(src.w, static_cast<float>(texture.w) - inside.x);
    const float h = std::min(src.h, static_cast<float>(texture.h) - inside.y);
    if (w <= 0.0f || h <= 0.0f) return;

    Taps(inside.x, w, dw, flipX, mTaps);
    Taps(inside.y, h, dh, flipY, mRowTaps);
    Settle();
    for (int y = y0; y < y1; ++y) {
        const Tap& row = mRowTaps[static_cast<std::size_t>(y - dy)];
        const std::uint32_t* above = texture.Row(row.first);
        const std::uint32_t* below = texture.Row(row.second);
        std::uint32_t* out = mTarget.Row(y);
        for (int x = x0; x < x1; ++x) {
            const Tap& column = mTaps[static_cast<std::size_t>(x - dx)];
            const std::uint32_t top = Mix(above[column.first], above[column.second], column.far);
            const std::uint32_t bottom = Mix(below[column.first], below[column.second], column.far);
            const Ink ink = InkOf(Mix(top, bottom, row.far), tint);
            if (ink.keep != 255) out[x] = Lay(ink, out[x]);
        }
    }
}

}  // namespace engine
