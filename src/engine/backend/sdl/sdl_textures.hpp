#pragma once

#include "engine/backend/sdl/pixel_painter.hpp"
#include "engine/backend/sdl/sdl_handles.hpp"
#include "engine/render/quad_batcher.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

class GlyphAtlas;

// The pixels of an ARGB8888 surface.
inline PixelBlock BlockOf(SDL_Surface* surface) {
    return {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
}

// Every picture the backend was given, by id: atlas images as ARGB pixels
// in memory, from which any way of drawing makes what it needs (the painter
// reads them, the renderer makes textures of them), and the pages of the
// glyph atlas.
class SdlTextures final : public QuadTextures {
public:
    explicit SdlTextures(GlyphAtlas& glyphs);

    // Loads a PNG once per path. Throws std::runtime_error naming the path.
    TextureId Load(const std::filesystem::path& png);
    TextureId White() const { return mWhite; }

    PixelSize Size(TextureId texture) const override;
    TextureId GlyphPage(int page) override;

    // The texels of a texture, or of its greyscale copy (made when first
    // asked for); an empty block for an id it does not know.
    TexelBlock Pixels(TextureId texture, bool greyscale);
    // Changes whenever the texels do (only glyph pages ever change).
    std::uint64_t Revision(TextureId texture) const;

private:
    struct Entry {
        SurfacePtr pixels;  // ARGB8888; null for a glyph page
        SurfacePtr grey;
        int glyphPage = -1;
        PixelSize size;
    };

    TextureId Add(Entry entry);

    GlyphAtlas& mGlyphs;
    std::vector<Entry> mEntries;  // index = id - 1
    std::map<std::string, TextureId> mByPath;
    std::vector<TextureId> mGlyphPages;  // by page
    TextureId mWhite;
};

}  // namespace engine
