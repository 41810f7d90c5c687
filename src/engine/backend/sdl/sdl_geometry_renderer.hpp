#pragma once

#include "engine/backend/sdl/sdl_handles.hpp"
#include "engine/render/canvas_view.hpp"
#include "engine/render/quad_batcher.hpp"

#include <cstdint>
#include <map>
#include <tuple>

namespace engine {

class FrameRecording;
class GlyphAtlas;
class SdlTextures;

// Draws frames with the SDL renderer straight at the output's size: the
// engine's batches of textured quads go out as SDL_RenderGeometry calls,
// each under its clip rectangle, the atlases and glyph pages as textures.
class SdlGeometryRenderer {
public:
    SdlGeometryRenderer(SDL_Renderer* renderer, SdlTextures& textures, GlyphAtlas& glyphs);
    ~SdlGeometryRenderer();
    SdlGeometryRenderer(const SdlGeometryRenderer&) = delete;
    SdlGeometryRenderer& operator=(const SdlGeometryRenderer&) = delete;

    // Makes the textures of a picture (and of its greyscale copy, unless it
    // never has one) now rather than in the middle of a frame.
    void Prepare(TextureId texture, bool greyscaleToo = true);

    // Draws a frame into the renderer's current target, an output of the
    // given size, the canvas letterboxed with bars of `bars` around it. Does
    // not present.
    void Draw(const FrameRecording& frame, PixelSize output, SDL_Color bars);
    // Draws a frame off screen as into an output of the given size and reads
    // it back (ARGB8888).
    SurfacePtr Picture(const FrameRecording& frame, PixelSize size, SDL_Color bars);

    const QuadBatcher& Batcher() const { return mBatcher; }

private:
    struct Native {
        TexturePtr texture;
        std::uint64_t revision = 0;
    };
    using Key = std::tuple<std::uint32_t, bool, bool>;  // texture, greyscale, smooth

    SDL_Texture* TextureFor(TextureId texture, bool greyscale, bool smooth);
    void Submit(const QuadBatch& batch, SDL_Texture* texture);
    void SubmitAsCopies(const QuadBatch& batch, SDL_Texture* texture);

    SDL_Renderer* mRenderer;
    SdlTextures& mTextures;
    QuadBatcher mBatcher;
    std::map<Key, Native> mNative;
    TexturePtr mTarget;  // the off-screen target of Picture
    PixelSize mTargetSize;
    // SDL's software renderer draws an upright textured quad as a scaled copy
    // and shows one texel fewer than the quad's texture coordinates span; it
    // gets those quads as copies instead.
    bool mCopiesUpright = false;
};

}  // namespace engine
