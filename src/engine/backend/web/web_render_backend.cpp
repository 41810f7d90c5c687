/*
 * Joins canvas, glyph atlas, textures, batcher and WebGL renderer into one backend. BeginFrame
 * takes the canvas's size and opens the batch, the draw calls after it only add to the batcher,
 * and EndFrame closes the batch and has the renderer draw it. The calls must keep that order, as
 * EndFrame draws at the size BeginFrame stored.
 */
#include "engine/backend/web/web_render_backend.hpp"

#include "engine/backend/web/web_canvas.hpp"
#include "engine/backend/web/web_textures.hpp"
#include "engine/backend/web/webgl_renderer.hpp"
#include "engine/log.hpp"
#include "engine/render/canvas_view.hpp"
#include "engine/render/glyph_atlas.hpp"
#include "engine/render/quad_batcher.hpp"
#include "engine/ui/unifont_metrics.hpp"

namespace engine {

namespace {

// Splits 0xRRGGBB into bytes: 0x102030 would give red 0x10, green 0x20 and blue 0x30, fully
// opaque.
constexpr VertexColor kBars{(kLetterboxBarsRgb >> 16) & 0xFF, (kLetterboxBarsRgb >> 8) & 0xFF,
                            kLetterboxBarsRgb & 0xFF, 0xFF};

}  // namespace

WebRenderBackend::WebRenderBackend(std::string_view canvas, const std::filesystem::path& fontPath)
    : mCanvas(std::make_unique<WebCanvas>(canvas)),
      mGlyphs(std::make_unique<GlyphAtlas>(
          fontPath, std::make_unique<UnifontBank>(fontPath.parent_path() / "unifont.hex"))) {
    // These follow the canvas because the textures and the renderer make GL calls as they are
    // built and need its context. The batcher and the renderer take references to the textures, so
    // those come first.
    mTextures = std::make_unique<WebTextures>(*mGlyphs);
    mBatcher = std::make_unique<QuadBatcher>(*mGlyphs, *mTextures);
    mGl = std::make_unique<WebGlRenderer>(*mTextures);
}

// The textures and buffers go while the context is still there.
WebRenderBackend::~WebRenderBackend() = default;

TextureId WebRenderBackend::LoadTexture(const std::filesystem::path& png) {
    return mTextures->Load(png);
}

TextureId WebRenderBackend::WhiteTexture() {
    return mTextures->White();
}

PixelSize WebRenderBackend::TextureSize(TextureId texture) const {
    return mTextures->Size(texture);
}

void WebRenderBackend::BeginFrame(Color clear) {
    // Asked anew each frame, so that the view and the final draw use one and the same size.
    mOutput = CanvasPixels();
    mBatcher->SetView(CanvasView(mOutput.w, mOutput.h));
    mBatcher->BeginFrame(clear);
}

void WebRenderBackend::SetClip(std::optional<Rect> canvasRect) {
    mBatcher->SetClip(canvasRect);
}

void WebRenderBackend::DrawQuad(const QuadCommand& quad) {
    mBatcher->DrawQuad(quad);
}

Vec2 WebRenderBackend::MeasureText(std::string_view utf8, int fontSize) {
    return MeasureUnifont(utf8, fontSize);
}

void WebRenderBackend::DrawText(const TextCommand& text) {
    mBatcher->DrawText(text);
}

void WebRenderBackend::EndFrame() {
    mBatcher->EndFrame();
    mGl->Draw(*mBatcher, mOutput, kBars);
}

bool WebRenderBackend::PicturesReady() {
    return mTextures->Decoded();
}

bool WebRenderBackend::SaveScreenshot(const std::filesystem::path& png) {
    LogWarning("no screenshot in the browser (the browser's own tools take pictures of the page): {}",
               png.string());
    return false;
}

}  // namespace engine
