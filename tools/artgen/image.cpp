/*
 * Keeps a picture as one row-major vector of texels and builds its larger operations on
 * single-texel access. At and Set do the bounds checks, so Blit, Copy, Cropped and Shifted can run
 * across an edge without any clipping of their own. Scaled, FlippedX, Cropped and Shifted leave
 * the picture as it is and return a new one.
 */
#include "image.hpp"

#include <stdexcept>
#include <string>

namespace bunstack::artgen {

Image::Image(int width, int height, Color fill) : mWidth(width), mHeight(height) {
    // Checked before the casts below, which would turn a negative side into a huge size. Zero is
    // allowed and gives an empty picture.
    if (width < 0 || height < 0) {
        throw std::invalid_argument("image size " + std::to_string(width) + "x" + std::to_string(height));
    }
    mTexels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

Color Image::At(int x, int y) const {
    if (!Contains(x, y)) {
        return Color{};
    }
    return mTexels[static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) +
                   static_cast<std::size_t>(x)];
}

void Image::Set(int x, int y, Color c) {
    if (Contains(x, y)) {
        mTexels[static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) +
                static_cast<std::size_t>(x)] = c;
    }
}

void Image::Blend(int x, int y, Color c) {
    if (!Contains(x, y) || c.a == 0) {
        return;
    }
    if (c.a == 255) {
        Set(x, y, c);
        return;
    }
    const Color d = At(x, y);
    const float sa = static_cast<float>(c.a) / 255.0f;
    const float da = static_cast<float>(d.a) / 255.0f;
    // Above zero here, because alpha 0 has already returned, so channel can divide by it. A value
    // of 200 at alpha 128 over an opaque 100 comes to about 150.2 and is stored as 150.
    const float oa = sa + da * (1.0f - sa);
    auto channel = [&](std::uint8_t s, std::uint8_t t) {
        const float v = (static_cast<float>(s) * sa + static_cast<float>(t) * da * (1.0f - sa)) / oa;
        return static_cast<std::uint8_t>(v + 0.5f);
    };
    Set(x, y,
        Color{channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b),
              static_cast<std::uint8_t>(oa * 255.0f + 0.5f)});
}

void Image::Fill(Color c) {
    mTexels.assign(mTexels.size(), c);
}

void Image::Blit(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.Height(); ++sy) {
        for (int sx = 0; sx < src.Width(); ++sx) {
            Blend(x + sx, y + sy, src.At(sx, sy));
        }
    }
}

void Image::Copy(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.Height(); ++sy) {
        for (int sx = 0; sx < src.Width(); ++sx) {
            Set(x + sx, y + sy, src.At(sx, sy));
        }
    }
}

Image Image::Scaled(int factor) const {
    Image out(mWidth * factor, mHeight * factor);
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            // Integer division repeats each source texel: at factor 3, columns 0 to 2 read source
            // column 0.
            out.Set(x, y, At(x / factor, y / factor));
        }
    }
    return out;
}

Image Image::FlippedX() const {
    Image out(mWidth, mHeight);
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            out.Set(mWidth - 1 - x, y, At(x, y));
        }
    }
    return out;
}

Image Image::Cropped(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int cy = 0; cy < h; ++cy) {
        for (int cx = 0; cx < w; ++cx) {
            // Parts of the window that lie outside the picture come out in At's default colour.
            out.Set(cx, cy, At(x + cx, y + cy));
        }
    }
    return out;
}

Image Image::Shifted(int dx, int dy) const {
    Image out(mWidth, mHeight);
    out.Copy(*this, dx, dy);
    return out;
}

}  // namespace bunstack::artgen
