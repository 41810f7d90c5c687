#pragma once

#include "engine/backend/render_backend.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace engine {

class FrameRecording;
class GlyphAtlas;
class SdlContext;
class SdlGeometryRenderer;
class SdlPaintedWindow;
class SdlPainter;
class SdlTextures;

// A frame as a picture: 0xAARRGGBB pixels, rows top-down.
struct CanvasPicture {
    int w = 0;
    int h = 0;
    std::vector<std::uint32_t> pixels;
};

// The window's drawing. Every frame is recorded; in a window the SDL
// renderer then draws it at the window's size as batches of textured
// triangles, or, with no GPU behind the renderer, the software painter paints
// it at that size. Headless, nobody looks, so frames are painted in software
// only when a screenshot asks for one (or every frame, when asked to).
class SdlRenderBackend final : public RenderBackend {
public:
    enum class Drawer { Painter, Renderer };

    // fontPath: the glyph atlas (Unifont .hex lines); the whole font, for the
    // characters it lacks, is "unifont.hex" beside it. deferred (headless
    // only): paint only the frames a screenshot asks for. Throws
    // std::runtime_error naming the glyph atlas when it cannot be read.
    SdlRenderBackend(std::shared_ptr<SdlContext> context, const std::filesystem::path& fontPath,
                     bool deferred);
    ~SdlRenderBackend() override;

    TextureId LoadTexture(const std::filesystem::path& png) override;
    TextureId WhiteTexture() override;
    PixelSize TextureSize(TextureId texture) const override;

    void BeginFrame(Color clear) override;
    void SetClip(std::optional<Rect> canvasRect) override;
    void DrawQuad(const QuadCommand& quad) override;
    Vec2 MeasureText(std::string_view utf8, int fontSize) override;
    void DrawText(const TextCommand& text) override;
    void EndFrame() override;

    // The canvas at 720 x 1280: drawn by the renderer in a window with a GPU,
    // else by the painter.
    bool SaveScreenshot(const std::filesystem::path& png) override;
    // The last frame drawn by either as into a window of the given size,
    // whatever the real window: lets the two be compared.
    CanvasPicture Picture(Drawer drawer, PixelSize window = {720, 1280});

private:
    SdlPainter& Painter();
    // The painter's picture of the last recorded frame, painted when it is not yet.
    SDL_Surface* Painted();
    SdlGeometryRenderer& Renderer();

    std::shared_ptr<SdlContext> mContext;
    bool mDeferred;
    std::unique_ptr<GlyphAtlas> mGlyphs;
    std::unique_ptr<SdlTextures> mTextures;
    std::unique_ptr<FrameRecording> mRecording;
    std::unique_ptr<SdlPainter> mPainter;              // the canvas's pictures, made when first needed
    std::unique_ptr<SdlGeometryRenderer> mRenderer;    // made at once in a window with a GPU
    std::unique_ptr<SdlPaintedWindow> mPaintedWindow;  // a window without one
    std::uint64_t mFrame = 0;                          // frames recorded
    std::uint64_t mPaintedFrame = 0;                   // the one the painter holds
};

}  // namespace engine
