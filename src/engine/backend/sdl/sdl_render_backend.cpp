/*
 * Records each frame's commands and leaves the drawing to EndFrame or to whoever asks for a
 * picture. A window on a GPU is drawn by SdlGeometryRenderer, one on SDL's software renderer by
 * SdlPaintedWindow, and a headless run by SdlPainter alone. These share one set of textures and
 * one glyph atlas. The recording lasts until the next BeginFrame, so screenshots and pictures can
 * replay the latest frame after it was shown.
 */
#include "engine/backend/sdl/sdl_render_backend.hpp"

#include "engine/backend/sdl/sdl_context.hpp"
#include "engine/backend/sdl/sdl_geometry_renderer.hpp"
#include "engine/backend/sdl/sdl_painted_window.hpp"
#include "engine/backend/sdl/sdl_painter.hpp"
#include "engine/backend/sdl/sdl_textures.hpp"
#include "engine/log.hpp"
#include "engine/render/canvas_view.hpp"
#include "engine/render/frame_recording.hpp"
#include "engine/render/glyph_atlas.hpp"
#include "engine/ui/unifont_metrics.hpp"

#include <SDL_image.h>

#include <cstring>

namespace engine {

namespace {

constexpr std::uint32_t kBarsRgb = kLetterboxBarsRgb;
constexpr Color kBars = Color::Hex(kBarsRgb);
// Splits the packed colour into bytes: 0x102030 would give red 16, green 32 and blue 48.
constexpr SDL_Color kSdlBars{(kBarsRgb >> 16) & 0xFF, (kBarsRgb >> 8) & 0xFF, kBarsRgb & 0xFF, 0xFF};
constexpr int kCanvasW = static_cast<int>(RenderBackend::kCanvasWidth);
constexpr int kCanvasH = static_cast<int>(RenderBackend::kCanvasHeight);

// A renderer that cannot be queried counts as not software.
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool SavePng(SDL_Surface* argb, const std::filesystem::path& png) {
    SurfacePtr shot(SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGBA32, 0));
    if (!shot || IMG_SavePNG(shot.get(), png.string().c_str()) != 0) {
        LogWarning("screenshot {}: {}", png.string(), SDL_GetError());
        return false;
    }
    return true;
}

// Rows are copied one by one because a surface's pitch may be wider than its pixels, while the
// picture's rows lie end to end.
CanvasPicture PictureOf(SDL_Surface* argb) {
    CanvasPicture picture{argb->w, argb->h, {}};
    picture.pixels.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    for (int y = 0; y < argb->h; ++y) {
        std::memcpy(
            picture.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w),
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch,
            static_cast<std::size_t>(argb->w) * 4);
    }
    return picture;
}

}  // namespace

// SdlTextures is given *mGlyphs, so mGlyphs has to be declared before mTextures: members are built
// in the order of their declaration, not of this list.
SdlRenderBackend::SdlRenderBackend(std::shared_ptr<SdlContext> context, const std::filesystem::path& fontPath,
                                   bool deferred)
    : mContext(std::move(context)),
      mDeferred(deferred),
      mGlyphs(std::make_unique<GlyphAtlas>(
          fontPath, std::make_unique<UnifontBank>(fontPath.parent_path() / "unifont.hex"))),
      mTextures(std::make_unique<SdlTextures>(*mGlyphs)),
      mRecording(std::make_unique<FrameRecording>()) {
    // A headless run sets up no window drawer; Painter and Renderer make theirs when first asked.
    if (mContext->Headless()) return;
    if (IsSoftware(mContext->Renderer())) {
        mPaintedWindow =
            std::make_unique<SdlPaintedWindow>(mContext->Renderer(), *mTextures, *mGlyphs, kBars);
    } else {
        mRenderer = std::make_unique<SdlGeometryRenderer>(mContext->Renderer(), *mTextures, *mGlyphs);
        mRenderer->Prepare(mTextures->White());
        mRenderer->Prepare(mTextures->GlyphPage(0), false);  // text is never grey
    }
}

// The renderer's textures go before the renderer the context owns.
SdlRenderBackend::~SdlRenderBackend() = default;

SdlPainter& SdlRenderBackend::Painter() {
    if (!mPainter) {
        mPainter = std::make_unique<SdlPainter>(*mTextures, *mGlyphs, PixelSize{kCanvasW, kCanvasH}, kBars);
    }
    return *mPainter;
}

// Replays the recording at most once per frame: BeginFrame raises mFrame, and a matching
// mPaintedFrame means the picture is current. Commands recorded after this has run for a frame do
// not show in it, so it is meant for a finished recording.
SDL_Surface* SdlRenderBackend::Painted() {
    if (!mPainter || mPaintedFrame != mFrame) {
        mRecording->Replay(Painter());
        mPaintedFrame = mFrame;
    }
    return mPainter->Picture();
}

// Makes the renderer for runs where the constructor did not, headless or with a painted window.
SdlGeometryRenderer& SdlRenderBackend::Renderer() {
    if (!mRenderer)
        mRenderer = std::make_unique<SdlGeometryRenderer>(mContext->Renderer(), *mTextures, *mGlyphs);
    return *mRenderer;
}

TextureId SdlRenderBackend::LoadTexture(const std::filesystem::path& png) {
    const TextureId id = mTextures->Load(png);
    // With a renderer at hand the picture and its grey copy are uploaded at load time; otherwise
    // it only enters the shared textures.
    if (mRenderer) mRenderer->Prepare(id);
    return id;
}

TextureId SdlRenderBackend::WhiteTexture() {
    return mTextures->White();
}

PixelSize SdlRenderBackend::TextureSize(TextureId texture) const {
    return mTextures->Size(texture);
}

void SdlRenderBackend::BeginFrame(Color clear) {
    mRecording->Begin(clear);
    ++mFrame;
}

void SdlRenderBackend::SetClip(std::optional<Rect> canvasRect) {
    mRecording->Clip(canvasRect);
}

void SdlRenderBackend::DrawQuad(const QuadCommand& quad) {
    mRecording->Quad(quad);
}

Vec2 SdlRenderBackend::MeasureText(std::string_view utf8, int fontSize) {
    return MeasureUnifont(utf8, fontSize);
}

void SdlRenderBackend::DrawText(const TextCommand& text) {
    mRecording->Text(text);
}

// A deferred headless run paints nothing here; Painted does it if a screenshot or picture is
// wanted.
void SdlRenderBackend::EndFrame() {
    if (mContext->Headless()) {
        if (!mDeferred) Painted();
        return;
    }
    SDL_Renderer* renderer = mContext->Renderer();
    int w = 0;
    int h = 0;
    // The size in pixels, which on a high-density display can be larger than the window's own
    // size.
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (mPaintedWindow)
        mPaintedWindow->Draw(*mRecording, {w, h});
    else
        mRenderer->Draw(*mRecording, {w, h}, kSdlBars);
    SDL_RenderPresent(renderer);
}

// The shot has the canvas's size whatever the window's, so it has no bars. A window on a GPU is
// redrawn off screen by its renderer; otherwise the painter's picture is saved. SDL failures
// thrown on the way are logged and returned as false.
bool SdlRenderBackend::SaveScreenshot(const std::filesystem::path& png) {
    try {
        if (!mContext->Headless() && !mPaintedWindow) {
            const SurfacePtr picture = mRenderer->Picture(*mRecording, {kCanvasW, kCanvasH}, kSdlBars);
            return SavePng(picture.get(), png);
        }
        return SavePng(Painted(), png);
    } catch (const std::runtime_error& e) {
        LogWarning("screenshot {}: {}", png.string(), e.what());
        return false;
    }
}

// Draws the latest recording with the chosen drawer at any window size, in every kind of run.
// Unlike SaveScreenshot it lets SDL's exceptions through.
CanvasPicture SdlRenderBackend::Picture(Drawer drawer, PixelSize window) {
    if (drawer == Drawer::Renderer) {
        const SurfacePtr picture = Renderer().Picture(*mRecording, window, kSdlBars);
        return PictureOf(picture.get());
    }
    if (window == PixelSize{kCanvasW, kCanvasH}) return PictureOf(Painted());
    // A painter of its own for other sizes, so the shared one keeps its canvas size and the frame
    // it has already painted.
    SdlPainter painter(*mTextures, *mGlyphs, window, kBars);
    mRecording->Replay(painter);
    return PictureOf(painter.Picture());
}

}  // namespace engine
