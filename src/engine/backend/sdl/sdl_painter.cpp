#include "engine/backend/sdl/sdl_painter.hpp"

#include "engine/backend/sdl/canvas_view.hpp"
#include "engine/backend/sdl/sdl_context.hpp"
#include "engine/log.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

constexpr int kCanvasW = static_cast<int>(RenderBackend::kCanvasWidth);
constexpr int kCanvasH = static_cast<int>(RenderBackend::kCanvasHeight);

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

SurfacePtr ToArgb(SurfacePtr surface) {
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SurfacePtr MakeFrame() {
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!frame) ThrowSdlError("cannot create the 720x1280 canvas");
    return frame;
}

PixelBlock BlockOf(SDL_Surface* surface) {
    return {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
}

Tint TintOf(Color color) {
    const SDL_Color c = ToSdl(color);
    return {c.r, c.g, c.b, c.a};
}

// Turned and part-texel pieces have always been drawn the way the renderer's
// triangles sample them: corners and source edges snap to whole pixels and
// texels, and the quad spreads one texel fewer than its source spans. The art
// is tuned to that look; keep it.
Rect ShownTexels(const Rect& src, float tw, float th) {
    auto snap = [](float v, float size) { return static_cast<float>(static_cast<int>(v / size * size)); };
    const float x0 = snap(src.x, tw);
    const float y0 = snap(src.y, th);
    const float w = std::max(snap(src.x + src.w, tw) - x0 - 1.0f, 1.0f);
    const float h = std::max(snap(src.y + src.h, th) - y0 - 1.0f, 1.0f);
    return {x0, y0, w, h};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, const std::filesystem::path& fontPath)
    : mRenderer(renderer), mFrame(MakeFrame()), mPaint(BlockOf(mFrame.get())) {
    // The window shows the picture through one texture, refreshed per frame.
    mCanvas.reset(SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kCanvasW,
                                    kCanvasH));
    if (!mCanvas) ThrowSdlError("cannot create the 720x1280 canvas texture");
    SDL_SetTextureBlendMode(mCanvas.get(), SDL_BLENDMODE_NONE);

    SurfacePtr white(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!white) ThrowSdlError("cannot create the white texture");
    SDL_FillRect(white.get(), nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    mWhite = AddTexture(std::move(white));

    mText = std::make_unique<TextCache>(fontPath);
}

// The canvas texture goes before the renderer the context owns.
SdlPainter::~SdlPainter() {
    mCanvas.reset();
}

SDL_Texture* SdlPainter::Canvas() {
    if (mCanvasStale) {
        mPaint.Settle();
        SDL_UpdateTexture(mCanvas.get(), nullptr, mFrame->pixels, mFrame->pitch);
        mCanvasStale = false;
    }
    return mCanvas.get();
}

TextureId SdlPainter::AddTexture(SurfacePtr argb) {
    const TextureId id{mNextId++};
    const PixelSize size{argb->w, argb->h};
    mTextures.emplace(id.value, Texture{std::move(argb), nullptr, size});
    return id;
}

TextureId SdlPainter::LoadTexture(const std::filesystem::path& png) {
    const std::string key = png.string();
    if (auto it = mByPath.find(key); it != mByPath.end()) return it->second;
    SurfacePtr loaded(IMG_Load(key.c_str()));
    if (!loaded) ThrowSdlError("cannot load image " + key);
    SurfacePtr argb = ToArgb(std::move(loaded));
    if (!argb) ThrowSdlError("cannot convert image " + key);
    const TextureId id = AddTexture(std::move(argb));
    mByPath.emplace(key, id);
    return id;
}

PixelSize SdlPainter::TextureSize(TextureId texture) const {
    auto it = mTextures.find(texture.value);
    return it == mTextures.end() ? PixelSize{} : it->second.size;
}

SDL_Surface* SdlPainter::GreyOf(Texture& texture) {
    if (texture.grey) return texture.grey.get();
    texture.grey.reset(SDL_DuplicateSurface(texture.pixels.get()));
    if (!texture.grey) return texture.pixels.get();
    const PixelBlock grey = BlockOf(texture.grey.get());
    for (int y = 0; y < grey.h; ++y) {
        std::uint32_t* row = grey.Row(y);
        for (int x = 0; x < grey.w; ++x) {
            const std::uint32_t px = row[x];
            const auto luma = static_cast<std::uint32_t>(std::lround(
                0.299f * static_cast<float>((px >> 16) & 0xFF) + 0.587f * static_cast<float>((px >> 8) & 0xFF) +
                0.114f * static_cast<float>(px & 0xFF)));
            row[x] = (px & 0xFF000000u) | (luma << 16) | (luma << 8) | luma;
        }
    }
    return texture.grey.get();
}

void SdlPainter::BeginFrame(Color clear) {
    mPaint.ClearClip();
    mClipEmpty = false;
    const SDL_Color c = ToSdl(clear);
    mPaint.Clear(0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
    mCanvasStale = true;
}

void SdlPainter::SetClip(std::optional<Rect> canvasRect) {
    mClipEmpty = false;
    if (!canvasRect) {
        mPaint.ClearClip();
        return;
    }
    const Rect r = CanvasView::CanvasRectToTarget(*canvasRect);
    const int x0 = static_cast<int>(std::lround(r.x));
    const int y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w));
    const int y1 = static_cast<int>(std::lround(r.y + r.h));
    if (x1 <= x0 || y1 <= y0) {
        mClipEmpty = true;
        return;
    }
    mPaint.SetClip(x0, y0, x1, y1);
}

void SdlPainter::DrawQuad(const QuadCommand& quad) {
    if (mClipEmpty || quad.color.a <= 0.0f) return;
    auto it = mTextures.find(quad.texture.value);
    if (it == mTextures.end()) it = mTextures.find(mWhite.value);
    Texture& texture = it->second;
    const auto tw = static_cast<float>(texture.size.w);
    const auto th = static_cast<float>(texture.size.h);
    Rect src = quad.source;
    if (src.w <= 0.0f || src.h <= 0.0f) src = {0.0f, 0.0f, tw, th};

    const bool upright = IsUpright(quad.corners);
    if (upright && it->first == mWhite.value) {
        mPaint.Fill(TargetRect(quad.corners), TintOf(quad.color));
        return;
    }
    SDL_Surface* surface = quad.greyscale ? GreyOf(texture) : texture.pixels.get();
    if (upright && IsWhole(src)) {
        Copy(surface, quad.corners, src, quad.flipX, quad.flipY, quad.color);
        return;
    }
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = CanvasView::CanvasToTarget(quad.corners[i]);
        corners[i] = {static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y))};
    }
    mPaint.Map(BlockOf(surface), ShownTexels(src, tw, th), corners, quad.flipX, quad.flipY, TintOf(quad.color));
}

bool SdlPainter::IsUpright(const Vec2 (&c)[4]) {
    constexpr float kEps = 1e-3f;
    auto same = [](float a, float b) { return std::fabs(a - b) < kEps; };
    return same(c[0].y, c[1].y) && same(c[2].y, c[3].y) && same(c[0].x, c[3].x) && same(c[1].x, c[2].x);
}

bool SdlPainter::IsWhole(const Rect& r) {
    auto whole = [](float v) { return v == std::floor(v); };
    return whole(r.x) && whole(r.y) && whole(r.w) && whole(r.h);
}

Rect SdlPainter::TargetRect(const Vec2 (&corners)[4]) {
    const Vec2 a = CanvasView::CanvasToTarget(corners[0]);
    const Vec2 b = CanvasView::CanvasToTarget(corners[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void SdlPainter::Copy(SDL_Surface* surface, const Vec2 (&corners)[4], const Rect& src, bool flipX, bool flipY,
                      Color color) {
    if (mClipEmpty || color.a <= 0.0f) return;
    // A mirrored node (negative scale) arrives with its corners swapped.
    if (corners[1].x < corners[0].x) flipX = !flipX;
    if (corners[3].y < corners[0].y) flipY = !flipY;
    const int source[4] = {static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w),
                           static_cast<int>(src.h)};
    mPaint.Blit(BlockOf(surface), source, TargetRect(corners), flipX, flipY, TintOf(color));
}

Vec2 SdlPainter::MeasureText(std::string_view utf8, int fontSize) {
    return mText->Measure(utf8, fontSize);
}

void SdlPainter::DrawText(const TextCommand& text) {
    const TextCache::Run run = mText->Get(text.utf8, text.fontSize);
    if (!run.surface) return;
    const float w = run.size.x * text.scale.x;
    const float h = run.size.y * text.scale.y;
    // Whole canvas pixels keep the pixel font crisp.
    const Vec2 tl{std::round(text.topLeft.x), std::round(text.topLeft.y)};
    const Vec2 corners[4] = {{tl.x, tl.y - h}, {tl.x + w, tl.y - h}, {tl.x + w, tl.y}, {tl.x, tl.y}};
    Copy(run.surface, corners,
         Rect{0.0f, 0.0f, static_cast<float>(run.surface->w), static_cast<float>(run.surface->h)}, false, false,
         text.color);
}

void SdlPainter::EndFrame() {
    mPaint.Settle();
    mPaint.ClearClip();
}

bool SdlPainter::SaveScreenshot(const std::filesystem::path& png) {
    mPaint.Settle();
    SurfacePtr shot(SDL_ConvertSurfaceFormat(mFrame.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!shot) {
        LogWarning("screenshot {}: {}", png.string(), SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(shot.get(), png.string().c_str()) != 0) {
        LogWarning("screenshot {}: {}", png.string(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
