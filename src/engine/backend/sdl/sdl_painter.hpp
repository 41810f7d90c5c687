#pragma once

#include "engine/backend/render_backend.hpp"
#include "engine/backend/sdl/sdl_handles.hpp"
#include "engine/backend/sdl/text_cache.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Paints frames into a canvas-sized target texture (720 x 1280, whatever the
// window size). EndFrame only finishes the painting; showing the canvas is
// the window's business (SdlRenderBackend). A screenshot reads the canvas.
class SdlPainter final : public RenderBackend {
public:
    explicit SdlPainter(SDL_Renderer* renderer, const std::filesystem::path& fontPath);
    ~SdlPainter() override;

    SDL_Texture* Canvas() const { return mCanvas.get(); }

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
        TexturePtr texture;
        TexturePtr grey;    // made on first greyscale draw
        SurfacePtr pixels;  // RGBA32 copy the grey version is made from
        PixelSize size;
    };

    TextureId AddTexture(SurfacePtr rgba);
    SDL_Texture* GreyOf(Texture& texture);
    // Upright quads become fills and copies: on the software renderer these
    // are several times cheaper than triangles.
    static bool IsUpright(const Vec2 (&corners)[4]);
    static bool IsWhole(const Rect& source);
    static SDL_FRect TargetRect(const Vec2 (&corners)[4]);
    void Fill(const Vec2 (&corners)[4], Color color);
    void Copy(SDL_Texture* texture, const Vec2 (&corners)[4], const Rect& source, bool flipX, bool flipY,
              Color color);
    void Queue(SDL_Texture* texture, const Vec2 (&corners)[4], const SDL_FPoint (&uv)[4], Color color);
    void Flush();

    SDL_Renderer* mRenderer;
    TexturePtr mCanvas;
    std::map<std::uint32_t, Texture> mTextures;
    std::map<std::string, TextureId> mByPath;
    std::uint32_t mNextId = 1;
    TextureId mWhite;
    std::unique_ptr<TextCache> mText;

    // Consecutive quads of one texture go to the GPU in one call.
    SDL_Texture* mBatchTexture = nullptr;
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
    bool mInFrame = false;
    bool mClipEmpty = false;
};

}  // namespace engine
