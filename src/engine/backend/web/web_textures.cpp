/*
 * Owns the GL textures that batches draw with and hands out ids that are an entry's index plus
 * one. A picture goes from Load to the browser's decoder and is polled through Drawable; a glyph
 * page gets its id first and its pixels once Bind sees a revision it has not uploaded. Entries
 * stay until the destructor, so an id keeps naming the same texture.
 */
#include "engine/backend/web/web_textures.hpp"

#include "engine/backend/png_size.hpp"
#include "engine/log.hpp"
#include "engine/render/glyph_atlas.hpp"

#include <array>
#include <utility>

extern "C" {
void bunstack_image_decode(GLuint texture, const char* path, std::size_t length);
int bunstack_image_state(GLuint texture);
}

namespace engine {

namespace {

// Leaves the new texture bound, which the constructor's upload of the white texels relies on. The
// nearest filters set here match the initial smooth = false of an Entry; Bind compares against
// that flag, so the two must agree.
GLuint NewTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // WebGL draws pictures of any size only without wrapping or mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return name;
}

}  // namespace

WebTextures::WebTextures(GlyphAtlas& glyphs) : mGlyphs(glyphs) {
    Entry white;
    white.name = NewTexture();
    white.size = {4, 4};
    std::array<std::uint8_t, 4 * 4 * 4> texels{};
    texels.fill(0xFF);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    mWhite = Add(std::move(white));
}

WebTextures::~WebTextures() {
    for (const Entry& entry : mEntries) glDeleteTextures(1, &entry.name);
}

TextureId WebTextures::Add(Entry entry) {
    mEntries.push_back(std::move(entry));
    return TextureId{static_cast<std::uint32_t>(mEntries.size())};
}

TextureId WebTextures::Load(const std::filesystem::path& png) {
    const std::string key = png.string();
    // A path loaded before gives its first id again, with no second texture or decode.
    if (auto it = mByPath.find(key); it != mByPath.end()) return it->second;
    Entry entry;
    // Comes before NewTexture, so a file that is not a PNG throws before a GL texture exists.
    entry.size = ReadPngSize(png);
    entry.name = NewTexture();
    entry.state = State::Decoding;
    entry.path = key;
    bunstack_image_decode(entry.name, key.data(), key.size());
    const TextureId id = Add(std::move(entry));
    mByPath.emplace(key, id);
    return id;
}

PixelSize WebTextures::Size(TextureId texture) const {
    // An unset id or one past the last entry gives a default size instead of reading outside the
    // vector.
    if (!texture || texture.value > mEntries.size()) return {};
    return mEntries[texture.value - 1].size;
}

TextureId WebTextures::GlyphPage(int page) {
    if (page < 0) return {};
    // Fills in the pages before the one asked for too, so that an index in mGlyphPages is the page
    // number: asking for page 2 first creates pages 0, 1 and 2. Their pixels follow later, in
    // Bind.
    while (mGlyphPages.size() <= static_cast<std::size_t>(page)) {
        Entry entry;
        entry.name = NewTexture();
        entry.size = {GlyphAtlas::kPageSize, GlyphAtlas::kPageSize};
        entry.glyphPage = static_cast<int>(mGlyphPages.size());
        mGlyphPages.push_back(Add(std::move(entry)));
    }
    return mGlyphPages[static_cast<std::size_t>(page)];
}

// Writes into whichever texture is bound, so the caller must bind this entry's first. When the
// atlas has no such page yet, nothing changes.
void WebTextures::UploadGlyphPage(Entry& entry) {
    const auto& pages = mGlyphs.Pages();
    if (static_cast<std::size_t>(entry.glyphPage) >= pages.size()) return;
    const GlyphAtlas::Page& page = pages[static_cast<std::size_t>(entry.glyphPage)];
    // ARGB words to the RGBA bytes WebGL takes.
    mUpload.resize(page.pixels.size() * 4);
    for (std::size_t i = 0; i < page.pixels.size(); ++i) {
        const std::uint32_t px = page.pixels[i];
        // The word 0x80102030 becomes the bytes 10 20 30 80: alpha moves from the top of the word
        // to the end.
        mUpload[i * 4 + 0] = static_cast<std::uint8_t>(px >> 16);
        mUpload[i * 4 + 1] = static_cast<std::uint8_t>(px >> 8);
        mUpload[i * 4 + 2] = static_cast<std::uint8_t>(px);
        mUpload[i * 4 + 3] = static_cast<std::uint8_t>(px >> 24);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, GlyphAtlas::kPageSize, GlyphAtlas::kPageSize, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, mUpload.data());
    entry.revision = page.revision;
}

// Asks the browser only while the entry is decoding: 0 means still busy, 1 ready and other values
// failed. The outcome is stored, so a failure is logged once.
bool WebTextures::Drawable(Entry& entry) {
    if (entry.state == State::Decoding) {
        const int state = bunstack_image_state(entry.name);
        if (state == 0) return false;
        entry.state = state == 1 ? State::Ready : State::Failed;
        if (entry.state == State::Failed)
            LogWarning("the picture {} does not decode; it is not drawn", entry.path);
    }
    return entry.state == State::Ready;
}

bool WebTextures::Decoded() {
    for (Entry& entry : mEntries) {
        // Called to update entry.state. Its result is no use here, as it is also false for a
        // failed picture, which must not hold up the wait.
        Drawable(entry);
        if (entry.state == State::Decoding) return false;
    }
    return true;
}

bool WebTextures::Bind(TextureId texture, bool smooth) {
    if (!texture || texture.value > mEntries.size()) return false;
    Entry& entry = mEntries[texture.value - 1];
    if (!Drawable(entry)) return false;
    glBindTexture(GL_TEXTURE_2D, entry.name);
    // The upload must follow the bind above. Comparing revisions skips it while the page is
    // unchanged.
    if (entry.glyphPage >= 0) {
        const auto& pages = mGlyphs.Pages();
        if (static_cast<std::size_t>(entry.glyphPage) < pages.size() &&
            pages[static_cast<std::size_t>(entry.glyphPage)].revision != entry.revision)
            UploadGlyphPage(entry);
    }
    // Filters belong to the texture object and last between frames, so they are set only when the
    // request differs from the last one.
    if (entry.smooth != smooth) {
        const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        entry.smooth = smooth;
    }
    return true;
}

}  // namespace engine
