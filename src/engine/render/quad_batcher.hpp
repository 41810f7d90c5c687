#pragma once

#include "engine/backend/draw_commands.hpp"
#include "engine/render/canvas_view.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class GlyphAtlas;

// What the batcher asks of whoever owns the textures.
class QuadTextures {
public:
    virtual ~QuadTextures() = default;
    // {0, 0} for a texture it does not know: quads on it are dropped.
    virtual PixelSize Size(TextureId texture) const = 0;
    // The texture that shows a page of the glyph atlas.
    virtual TextureId GlyphPage(int page) = 0;
};

// Four bytes, red first: what vertex buffers take.
struct VertexColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend bool operator==(VertexColor, VertexColor) = default;
};

// Each channel clamped to 0..1 and rounded to the nearest byte.
VertexColor ToVertexColor(Color color);

// Target pixels (top-left origin, y down) and normalised texture coordinates.
struct QuadVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    VertexColor color;
};

// Consecutive quads that share a texture, its sampling and a clip: one draw call.
struct QuadBatch {
    TextureId texture;
    bool greyscale = false;       // drawn from the texture's greyscale copy
    bool smooth = false;          // texels shrink on screen: sample smoothly, else nearest
    PixelRect clip;               // always inside the canvas's place in the target
    std::uint32_t firstQuad = 0;  // vertices [4 * firstQuad, 4 * (firstQuad + quadCount))
    std::uint32_t quadCount = 0;
};

// An upright quad as a copy of a source rectangle to a target rectangle,
// for renderers that copy upright pictures rather than draw triangles.
struct QuadShape {
    Rect target;               // pixels, top-left and size
    Rect source;               // texels
    bool upright = false;      // sides parallel to the target's
    bool wholeTexels = false;  // the source lies on whole texels
    bool flipX = false;
    bool flipY = false;
};

// Turns a frame's drawing into what a GPU draws: textured quads (two
// triangles each, colours in the vertices) in the target's pixels, grouped
// into batches. Text becomes quads of the glyph atlas. Quads no one would
// see (transparent, outside their clip) are left out.
class QuadBatcher final : public FrameSink {
public:
    static constexpr std::uint32_t kMaxBatchQuads = 16383;  // 16-bit indices

    QuadBatcher(GlyphAtlas& glyphs, QuadTextures& textures) : mGlyphs(glyphs), mTextures(textures) {}

    // Where the canvas lands in the target; takes effect at the next frame.
    void SetView(const CanvasView& view) { mView = view; }
    const CanvasView& View() const { return mView; }
    // Also keep each quad's QuadShape.
    void KeepShapes(bool on) { mKeepShapes = on; }

    void BeginFrame(Color clear) override;
    void SetClip(std::optional<Rect> canvasRect) override;
    void DrawQuad(const QuadCommand& quad) override;
    void DrawText(const TextCommand& text) override;
    void EndFrame() override {}

    VertexColor ClearColor() const { return mClear; }
    // The canvas's place in the target, in whole pixels.
    PixelRect CanvasRect() const { return mCanvas; }
    const std::vector<QuadVertex>& Vertices() const { return mVertices; }
    const std::vector<QuadBatch>& Batches() const { return mBatches; }
    const std::vector<QuadShape>& Shapes() const { return mShapes; }
    std::size_t QuadCount() const { return mVertices.size() / 4; }

    // Triangle indices for `quads` quads (at most kMaxBatchQuads), counted from
    // a batch's first vertex: 0 1 2, 0 2 3, 4 5 6, ...
    static std::span<const std::uint16_t> QuadIndices(std::uint32_t quads);

private:
    GlyphAtlas& mGlyphs;
    QuadTextures& mTextures;
    CanvasView mView;
    PixelRect mCanvas;
    PixelRect mClip;
    bool mClipEmpty = false;
    bool mKeepShapes = false;
    VertexColor mClear;
    TextureId mSizedTexture;  // the last texture asked for, and its size
    PixelSize mSize;
    std::vector<QuadVertex> mVertices;
    std::vector<QuadBatch> mBatches;
    std::vector<QuadShape> mShapes;
};

}  // namespace engine
