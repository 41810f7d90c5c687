/*
 * Holds pictures in one list where an id is the entry's position plus one, so the zero id stays
 * free to mean no texture. Entries are appended and not removed here, which keeps ids already
 * given out valid. An image entry owns its surface, while a glyph page entry holds just a page
 * number. Texels and revision of a glyph page are therefore looked up in the atlas on each call,
 * so they follow the atlas as it grows.
 */
#include "engine/backend/sdl/sdl_textures.hpp"

#include "engine/backend/sdl/sdl_context.hpp"
#include "engine/render/glyph_atlas.hpp"

#include <SDL_image.h>

#include <cmath>

namespace engine {

namespace {

TexelBlock TexelsOf(SDL_Surface* surface) {
    return BlockOf(surface).Texels();
}

// Works on a duplicate, so the coloured source stays intact. Alpha is kept and the three weights
// add up to 1, so the result fits a byte: opaque red 0xFFFF0000 gives 0.299 * 255 = 76.2, rounded
// to 76 (0x4C), hence 0xFF4C4C4C. Null when the copy cannot be made.
SurfacePtr Greyscale(SDL_Surface* source) {
    SurfacePtr grey(SDL_DuplicateSurface(source));
    if (!grey) return grey;
    const PixelBlock block = BlockOf(grey.get());
    for (int y = 0; y < block.h; ++y) {
        std::uint32_t* row = block.Row(y);
        for (int x = 0; x < block.w; ++x) {
            const std::uint32_t px = row[x];
            const auto luma = static_cast<std::uint32_t>(std::lround(
                0.299f * static_cast<float>((px >> 16) & 0xFF) +
                0.587f * static_cast<float>((px >> 8) & 0xFF) + 0.114f * static_cast<float>(px & 0xFF)));
            row[x] = (px & 0xFF000000u) | (luma << 16) | (luma << 8) | luma;
        }
    }
    return grey;
}

}  // namespace

SdlTextures::SdlTextures(GlyphAtlas& glyphs) : mGlyphs(glyphs) {
    SurfacePtr white(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!white) ThrowSdlError("cannot create the white texture");
    SDL_FillRect(white.get(), nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    mWhite = Add({std::move(white), nullptr, -1, {4, 4}});
}

// The id is taken after the push, so the first entry, the white texture of the constructor, gets
// 1.
TextureId SdlTextures::Add(Entry entry) {
    mEntries.push_back(std::move(entry));
    return TextureId{static_cast<std::uint32_t>(mEntries.size())};
}

// The key is the path as written: two spellings of one file are loaded twice. A failed load throws
// before anything is stored.
TextureId SdlTextures::Load(const std::filesystem::path& png) {
    const std::string key = png.string();
    if (auto it = mByPath.find(key); it != mByPath.end()) return it->second;
    SurfacePtr loaded(IMG_Load(key.c_str()));
    if (!loaded) ThrowSdlError("cannot load image " + key);
    // BlockOf reads the surface as 32 bit words, so a 24 bit or palette image must be converted
    // first.
    if (loaded->format->format != SDL_PIXELFORMAT_ARGB8888) {
        loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!loaded) ThrowSdlError("cannot convert image " + key);
    }
    // Read before the move on the next line empties the pointer.
    const PixelSize size{loaded->w, loaded->h};
    const TextureId id = Add({std::move(loaded), nullptr, -1, size});
    mByPath.emplace(key, id);
    return id;
}

PixelSize SdlTextures::Size(TextureId texture) const {
    if (!texture || texture.value > mEntries.size()) return {};
    return mEntries[texture.value - 1].size;
}

// Adds the missing entries up to the page asked for: page 2 with none known yet adds 0, 1 and 2.
// It does not ask whether the atlas has that page; Pixels and Revision check that.
TextureId SdlTextures::GlyphPage(int page) {
    if (page < 0) return {};
    while (mGlyphPages.size() <= static_cast<std::size_t>(page)) {
        const int next = static_cast<int>(mGlyphPages.size());
        mGlyphPages.push_back(Add({nullptr, nullptr, next, {GlyphAtlas::kPageSize, GlyphAtlas::kPageSize}}));
    }
    return mGlyphPages[static_cast<std::size_t>(page)];
}

TexelBlock SdlTextures::Pixels(TextureId texture, bool greyscale) {
    if (!texture || texture.value > mEntries.size()) return {};
    Entry& entry = mEntries[texture.value - 1];
    if (entry.glyphPage >= 0) {
        // White glyphs look the same in grey.
        const auto& pages = mGlyphs.Pages();
        if (static_cast<std::size_t>(entry.glyphPage) >= pages.size()) return {};
        const auto& pixels = pages[static_cast<std::size_t>(entry.glyphPage)].pixels;
        // Points into the atlas's own pixels without a copy; the last value is the row stride.
        return {pixels.data(), GlyphAtlas::kPageSize, GlyphAtlas::kPageSize, GlyphAtlas::kPageSize};
    }
    if (greyscale) {
        // Kept with the entry for later calls. If the copy fails, the coloured texels are returned
        // and the next call tries again.
        if (!entry.grey) entry.grey = Greyscale(entry.pixels.get());
        if (entry.grey) return TexelsOf(entry.grey.get());
    }
    return TexelsOf(entry.pixels.get());
}

// Images stay at 1 because their texels are fixed once loaded. 0 stands for an unknown id or a
// page the atlas does not have yet.
std::uint64_t SdlTextures::Revision(TextureId texture) const {
    if (!texture || texture.value > mEntries.size()) return 0;
    const Entry& entry = mEntries[texture.value - 1];
    if (entry.glyphPage < 0) return 1;
    const auto& pages = mGlyphs.Pages();
    return static_cast<std::size_t>(entry.glyphPage) < pages.size()
               ? pages[static_cast<std::size_t>(entry.glyphPage)].revision
               : 0;
}

}  // namespace engine
