#pragma once

#include "engine/backend/render_backend.hpp"

#include <filesystem>
#include <memory>

namespace engine {

class GlyphAtlas;
class QuadBatcher;
class WebCanvas;
class WebGlRenderer;
class WebTextures;

// Draws into the page's canvas with WebGL, at the canvas's size in device
// pixels (the canvas fits the page; the 720 x 1280 canvas of the game sits in
// it letterboxed): the frame is batched as it is drawn (QuadBatcher) and the
// batches go to the GPU when it ends. Text comes from the glyph atlas.
class WebRenderBackend final : public RenderBackend {
public:
    // canvas: the page's canvas, a CSS selector. fontPath: the glyph atlas;
    // the whole font, for the characters it lacks, is "unifont.hex" beside
    // it. Throws std::runtime_error naming what failed: the canvas, WebGL,
    // the glyph atlas.
    WebRenderBackend(std::string_view canvas, const std::filesystem::path& fontPath);
    ~WebRenderBackend() override;

    TextureId LoadTexture(const std::filesystem::path& png) override;
    TextureId WhiteTexture() override;
    PixelSize TextureSize(TextureId texture) const override;

    void BeginFrame(Color clear) override;
    void SetClip(std::optional<Rect> canvasRect) override;
    void DrawQuad(const QuadCommand& quad) override;
    Vec2 MeasureText(std::string_view utf8, int fontSize) override;
    void DrawText(const TextCommand& text) override;
    void EndFrame() override;

    // The browser takes pictures of its own page; the game takes none.
    bool SaveScreenshot(const std::filesystem::path& png) override;

    // True once the browser has decoded every picture the game loaded: until
    // then a frame would miss some of them.
    bool PicturesReady();

private:
    std::unique_ptr<WebCanvas> mCanvas;  // first in, last out: the context outlives the textures
    std::unique_ptr<GlyphAtlas> mGlyphs;
    std::unique_ptr<WebTextures> mTextures;
    std::unique_ptr<QuadBatcher> mBatcher;
    std::unique_ptr<WebGlRenderer> mGl;
    PixelSize mOutput;
};

}  // namespace engine
