#pragma once

#include "engine/backend/render_backend.hpp"
#include "engine/backend/sdl/pixel_painter.hpp"
#include "engine/backend/sdl/sdl_handles.hpp"
#include "engine/backend/sdl/text_cache.hpp"

#include <map>
#include <memory>
#include <string>

namespace engine {

// Paints frames into a 720 x 1280 picture in memory with our own blitters,
// whatever the window size. EndFrame only finishes the painting; showing the
// canvas is the window's business (SdlRenderBackend). A screenshot reads the
// picture.
class SdlPainter final : public RenderBackend {
public:
    explicit SdlPainter(SDL_Renderer* renderer, const std::filesystem::path& fontPath);
    ~SdlPainter() override;

    // The last painted frame as a texture of the renderer, brought up to date
    // only when asked (headless runs never ask).
    SDL_Texture* Canvas();

    TextureId LoadTexture(const std::filesystem::path& png) override;
    TextureId WhiteTexture() override { return mWhite; }
    PixelSize TextureSize(TextureId texture) const override;

    void BeginFrame(Color clear) override;
    void SetClip(std::optional<Rect> canvasRect) override;
    void DrawQuad(const QuadCommand& quad) override;
    Vec2 MeasureText(std::string_view utf8, int fontSize) override;
    void DrawText(const TextCommand& text) override;
    void EndFrame() override;

    bool SaveScreenshot(const std::filesystem::path& png) override;

private:
    struct Texture {
        SurfacePtr pixels;  // ARGB8888
        SurfacePtr grey;    // made on first greyscale draw
        PixelSize size;
    };

    TextureId AddTexture(SurfacePtr argb);
    SDL_Surface* GreyOf(Texture& texture);
    static bool IsUpright(const Vec2 (&corners)[4]);
    static bool IsWhole(const Rect& source);
    static Rect TargetRect(const Vec2 (&corners)[4]);
    void Copy(SDL_Surface* surface, const Vec2 (&corners)[4], const Rect& source, bool flipX, bool flipY,
              Color color);

    SDL_Renderer* mRenderer;
    SurfacePtr mFrame;
    PixelPainter mPaint;
    TexturePtr mCanvas;
    bool mCanvasStale = true;
    std::map<std::uint32_t, Texture> mTextures;
    std::map<std::string, TextureId> mByPath;
    std::uint32_t mNextId = 1;
    TextureId mWhite;
    std::unique_ptr<TextCache> mText;
    bool mClipEmpty = false;
};

}  // namespace engine
