/*
 * Replays a recorded frame into a quad batcher and sends the batches it yields to an SDL renderer.
 * Draw clears the output, then walks the batches in order and gets each one's texture from
 * TextureFor, which uploads on first use and again when the picture's revision changes. Batches go
 * out as triangles through Submit or, on SDL's software renderer, quad by quad through
 * SubmitAsCopies, which falls back to Submit for quads a plain copy cannot show. Picture points
 * the same Draw at an off-screen target and reads the pixels back.
 */
#include "engine/backend/sdl/sdl_geometry_renderer.hpp"

#include "engine/backend/render_backend.hpp"
#include "engine/backend/sdl/sdl_context.hpp"
#include "engine/backend/sdl/sdl_textures.hpp"
#include "engine/log.hpp"
#include "engine/render/frame_recording.hpp"
#include "engine/render/quad_geometry.hpp"

#include <cstddef>

namespace engine {

namespace {

// The vertex colours go to SDL as they are.
static_assert(sizeof(VertexColor) == sizeof(SDL_Color) &&
              offsetof(SDL_Color, r) == offsetof(VertexColor, r) &&
              offsetof(SDL_Color, a) == offsetof(VertexColor, a));

SDL_Rect ToSdl(PixelRect r) {
    return {r.x, r.y, r.w, r.h};
}

}  // namespace

// If the renderer cannot be queried, mCopiesUpright stays false and triangles are used. The
// batcher has to be told to keep shapes before a frame is replayed, since SubmitAsCopies looks
// them up by quad index.
SdlGeometryRenderer::SdlGeometryRenderer(SDL_Renderer* renderer, SdlTextures& textures, GlyphAtlas& glyphs)
    : mRenderer(renderer), mTextures(textures), mBatcher(glyphs, textures) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(mRenderer, &info) == 0)
        mCopiesUpright = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    mBatcher.KeepShapes(mCopiesUpright);
}

// Textures go before the renderer the context owns.
SdlGeometryRenderer::~SdlGeometryRenderer() = default;

void SdlGeometryRenderer::Prepare(TextureId texture, bool greyscaleToo) {
    TextureFor(texture, false, false);
    if (greyscaleToo) TextureFor(texture, true, false);
}

// The scale mode is set once, when a texture is made, so it is part of the key: a picture drawn
// both smooth and sharp has two textures. Returns null when there are no pixels or SDL cannot make
// the texture; a later call tries again.
SDL_Texture* SdlGeometryRenderer::TextureFor(TextureId texture, bool greyscale, bool smooth) {
    const std::uint64_t revision = mTextures.Revision(texture);
    Native& native = mNative[Key{texture.value, greyscale, smooth}];
    // A new entry starts at revision 0, so the revision alone does not show that anything was
    // uploaded.
    if (native.texture && native.revision == revision) return native.texture.get();

    const TexelBlock texels = mTextures.Pixels(texture, greyscale);
    if (!texels.pixels) return nullptr;
    // A changed revision refills the texture already there, so a picture must keep its size from
    // one revision to the next.
    if (!native.texture) {
        native.texture.reset(SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                               texels.w, texels.h));
        if (!native.texture) {
            LogWarning("cannot make a {}x{} texture: {}", texels.w, texels.h, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(native.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(native.texture.get(), smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    // The block's pitch counts texels and SDL wants bytes, four to a texel: 256 becomes 1024.
    SDL_UpdateTexture(native.texture.get(), nullptr, texels.pixels, texels.pitch * 4);
    native.revision = revision;
    return native.texture.get();
}

// The replay comes first because the clear colour, the canvas rectangle and the batches are all
// read from the batcher afterwards. With a canvas of 720 x 1280, an output of 1000 x 1280 takes
// the bars branch, as the canvas cannot fill its width.
void SdlGeometryRenderer::Draw(const FrameRecording& frame, PixelSize output, SDL_Color bars) {
    mBatcher.SetView(CanvasView(output.w, output.h));
    frame.Replay(mBatcher);

    // The canvas's own colour, and bars where it does not reach: one clear
    // when the canvas fills the output, else the bars and the canvas opaque
    // over them (nothing to blend).
    SDL_RenderSetClipRect(mRenderer, nullptr);
    const VertexColor clear = mBatcher.ClearColor();
    const SDL_Rect canvas = ToSdl(mBatcher.CanvasRect());
    if (canvas.x == 0 && canvas.y == 0 && canvas.w == output.w && canvas.h == output.h) {
        SDL_SetRenderDrawColor(mRenderer, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(mRenderer);
    } else {
        SDL_SetRenderDrawColor(mRenderer, bars.r, bars.g, bars.b, bars.a);
        SDL_RenderClear(mRenderer);
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(mRenderer, clear.r, clear.g, clear.b, 255);
        SDL_RenderFillRect(mRenderer, &canvas);
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    }

    for (const QuadBatch& batch : mBatcher.Batches()) {
        SDL_Texture* texture = TextureFor(batch.texture, batch.greyscale, batch.smooth);
        // A batch without a texture is left out; the rest of the frame still draws.
        if (!texture) continue;
        const SDL_Rect clip = ToSdl(batch.clip);
        SDL_RenderSetClipRect(mRenderer, &clip);
        if (mCopiesUpright)
            SubmitAsCopies(batch, texture);
        else
            Submit(batch, texture);
    }
    SDL_RenderSetClipRect(mRenderer, nullptr);
}

// SDL reads positions, colours and texture coordinates straight from the batcher's interleaved
// vertices, stepping by the stride. A quad has four vertices, so a batch starting at quad 3 starts
// at vertex 12. Indices count from the batch's own first vertex and are 16 bits wide, which limits
// a batch to 65536 vertices, or 16384 quads.
void SdlGeometryRenderer::Submit(const QuadBatch& batch, SDL_Texture* texture) {
    const QuadVertex* first = mBatcher.Vertices().data() + static_cast<std::size_t>(batch.firstQuad) * 4;
    const auto indices = QuadBatcher::QuadIndices(batch.quadCount);
    constexpr int kStride = sizeof(QuadVertex);
    SDL_RenderGeometryRaw(mRenderer, texture, &first->x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first->color), kStride, &first->u, kStride,
                          static_cast<int>(batch.quadCount * 4), indices.data(),
                          static_cast<int>(indices.size()), sizeof(std::uint16_t));
}

// Keeps the quads in batch order, mixing copies and triangles, so that overlapping quads cover
// each other as they would in one call. A copy has a single tint, taken from the quad's first
// vertex.
void SdlGeometryRenderer::SubmitAsCopies(const QuadBatch& batch, SDL_Texture* texture) {
    const auto& shapes = mBatcher.Shapes();
    const auto& vertices = mBatcher.Vertices();
    for (std::uint32_t q = batch.firstQuad; q < batch.firstQuad + batch.quadCount; ++q) {
        const QuadShape& shape = shapes[q];
        const VertexColor c = vertices[static_cast<std::size_t>(q) * 4].color;
        if (shape.upright && shape.wholeTexels) {
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            // wholeTexels was checked above, so these casts cut nothing off.
            const SDL_Rect source{static_cast<int>(shape.source.x), static_cast<int>(shape.source.y),
                                  static_cast<int>(shape.source.w), static_cast<int>(shape.source.h)};
            const SDL_Rect target = ToSdl(CoveredPixels(shape.target));
            const int flip = (shape.flipX ? SDL_FLIP_HORIZONTAL : 0) | (shape.flipY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyEx(mRenderer, texture, &source, &target, 0.0, nullptr,
                             static_cast<SDL_RendererFlip>(flip));
            continue;
        }
        // The vertex colours carry the tint; a modulation left by a copy must not add to it.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        // A batch of one quad, so Submit can find its four vertices by the same index q.
        Submit({batch.texture, batch.greyscale, batch.smooth, batch.clip, q, 1}, texture);
    }
    // The texture stays cached in mNative, so it is left without a tint for whoever draws with it
    // next.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

// The off-screen target is kept between calls and remade only for another size. The returned
// surface is a separate copy owned by the caller.
SurfacePtr SdlGeometryRenderer::Picture(const FrameRecording& frame, PixelSize size, SDL_Color bars) {
    if (!mTarget || mTargetSize != size) {
        mTarget.reset(
            SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.w, size.h));
        if (!mTarget) ThrowSdlError("cannot create a picture target");
        mTargetSize = size;
    }
    // Made before the renderer is redirected, so a failure here throws with the old target still
    // in place.
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!picture) ThrowSdlError("cannot create a picture");
    SDL_Texture* previous = SDL_GetRenderTarget(mRenderer);
    SDL_SetRenderTarget(mRenderer, mTarget.get());
    Draw(frame, size, bars);
    // SDL reads from the current target, so this has to come before the old one is restored. The
    // result is checked only after that, so the throw does not leave the renderer pointed off
    // screen.
    const int read =
        SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch);
    SDL_SetRenderTarget(mRenderer, previous);
    if (read != 0) ThrowSdlError("cannot read the picture back");
    return picture;
}

}  // namespace engine
