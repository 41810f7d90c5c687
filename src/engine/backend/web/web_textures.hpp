#pragma once

#include "engine/render/quad_batcher.hpp"

#include <GLES2/gl2.h>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

class GlyphAtlas;

// Every picture the game was given, as WebGL textures: the white texel, the
// atlases (decoded by the browser as they load, drawn once they are ready)
// and the pages of the glyph atlas (uploaded again whenever a glyph is added).
class WebTextures final : public QuadTextures {
public:
    explicit WebTextures(GlyphAtlas& glyphs);
    ~WebTextures() override;
    WebTextures(const WebTextures&) = delete;
    WebTextures& operator=(const WebTextures&) = delete;

    // Reads the PNG's size now and has the browser decode it. Throws
    // std::runtime_error naming the path when it is not a PNG.
    TextureId Load(const std::filesystem::path& png);
    TextureId White() const { return mWhite; }

    PixelSize Size(TextureId texture) const override;
    TextureId GlyphPage(int page) override;

    // Binds a texture to unit 0 with the sampling asked for; false when it
    // cannot be drawn yet (still decoding) or at all.
    bool Bind(TextureId texture, bool smooth);
    // True once the browser has decoded (or given up on) every picture.
    bool Decoded();

private:
    enum class State { Decoding, Ready, Failed };
    struct Entry {
        GLuint name = 0;
        PixelSize size;
        State state = State::Ready;
        int glyphPage = -1;
        std::uint64_t revision = 0;  // of the glyph page uploaded
        bool smooth = false;
        std::string path;  // of a picture, for the log
    };

    TextureId Add(Entry entry);
    void UploadGlyphPage(Entry& entry);
    // Whether a picture can be drawn, once its decoding is over.
    bool Drawable(Entry& entry);

    GlyphAtlas& mGlyphs;
    std::vector<Entry> mEntries;  // index = id - 1
    std::map<std::string, TextureId> mByPath;
    std::vector<TextureId> mGlyphPages;  // by page
    std::vector<std::uint8_t> mUpload;   // a glyph page as RGBA bytes
    TextureId mWhite;
};

}  // namespace engine
