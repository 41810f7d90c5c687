#pragma once

#include "engine/backend/render_backend.hpp"
#include "engine/backend/sdl/frame_recording.hpp"
#include "engine/backend/sdl/sdl_painter.hpp"

#include <memory>

namespace engine {

class SdlContext;

// The window's drawing. With a window, every frame is painted on the canvas
// and the canvas is letterboxed into the window. Headless, nobody looks, so
// frames are only recorded and painted when a screenshot asks for one.
class SdlRenderBackend final : public RenderBackend {
public:
    // deferred: record the frames and paint only those a screenshot asks for.
    SdlRenderBackend(std::shared_ptr<SdlContext> context, const std::filesystem::path& fontPath, bool deferred);
    ~SdlRenderBackend() override;

    TextureId LoadTexture(const std::filesystem::path& png) override { return mPainter.LoadTexture(png); }
    TextureId WhiteTexture() override { return mPainter.WhiteTexture(); }
    PixelSize TextureSize(TextureId texture) const override { return mPainter.TextureSize(texture); }

    void BeginFrame(Color clear) override;
    void SetClip(std::optional<Rect> canvasRect) override;
    void DrawQuad(const QuadCommand& quad) override;
    Vec2 MeasureText(std::string_view utf8, int fontSize) override {
        return mPainter.MeasureText(utf8, fontSize);
    }
    void DrawText(const TextCommand& text) override;
    void EndFrame() override;

    bool SaveScreenshot(const std::filesystem::path& png) override;

private:
    void Present();

    std::shared_ptr<SdlContext> mContext;
    SdlPainter mPainter;
    bool mDeferred;
    FrameRecording mRecording;
};

}  // namespace engine
