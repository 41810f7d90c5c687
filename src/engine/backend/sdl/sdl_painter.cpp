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

SurfacePtr ToRgba(SurfacePtr surface) {
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
    if (!texture) return texture;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, const std::filesystem::path& fontPath) : mRenderer(renderer) {
    // The software renderer's own pixel order: no conversion on every blend.
    mCanvas.reset(
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kCanvasW, kCanvasH));
    if (!mCanvas) ThrowSdlError("cannot create the 720x1280 canvas texture");
    SDL_SetTextureBlendMode(mCanvas.get(), SDL_BLENDMODE_NONE);

    SurfacePtr white(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    if (!white) ThrowSdlError("cannot create the white texture");
    SDL_FillRect(white.get(), nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    mWhite = AddTexture(std::move(white));

    mText = std::make_unique<TextCache>(mRenderer, fontPath);
}

// Textures and fonts go before the renderer the context owns.
SdlPainter::~SdlPainter() {
    mText.reset();
    mTextures.clear();
    mCanvas.reset();
}

TextureId SdlPainter::AddTexture(SurfacePtr rgba) {
    TexturePtr texture = MakeTexture(mRenderer, rgba.get());
    if (!texture) ThrowSdlError("SDL_CreateTextureFromSurface");
    const TextureId id{mNextId++};
    const PixelSize size{rgba->w, rgba->h};
    mTextures.emplace(id.value, Texture{std::move(texture), nullptr, std::move(rgba), size});
    return id;
}

TextureId SdlPainter::LoadTexture(const std::filesystem::path& png) {
    const std::string key = png.string();
    if (auto it = mByPath.find(key); it != mByPath.end()) return it->second;
    SurfacePtr loaded(IMG_Load(key.c_str()));
    if (!loaded) ThrowSdlError("cannot load image " + key);
    SurfacePtr rgba = ToRgba(std::move(loaded));
    if (!rgba) ThrowSdlError("cannot convert image " + key);
    const TextureId id = AddTexture(std::move(rgba));
    mByPath.emplace(key, id);
    return id;
}

PixelSize SdlPainter::TextureSize(TextureId texture) const {
    auto it = mTextures.find(texture.value);
    return it == mTextures.end() ? PixelSize{} : it->second.size;
}

SDL_Texture* SdlPainter::GreyOf(Texture& texture) {
    if (texture.grey) return texture.grey.get();
    SurfacePtr grey(SDL_DuplicateSurface(texture.pixels.get()));
    if (!grey) return texture.texture.get();
    SDL_LockSurface(grey.get());
    for (int y = 0; y < grey->h; ++y) {
        auto* row = static_cast<Uint8*>(grey->pixels) + static_cast<std::ptrdiff_t>(y) * grey->pitch;
        for (int x = 0; x < grey->w; ++x) {
            Uint8* px = row + x * 4;  // RGBA32 is R, G, B, A in memory
            const auto luma =
                static_cast<Uint8>(std::lround(0.299f * px[0] + 0.587f * px[1] + 0.114f * px[2]));
            px[0] = px[1] = px[2] = luma;
        }
    }
    SDL_UnlockSurface(grey.get());
    texture.grey = MakeTexture(mRenderer, grey.get());
    return texture.grey ? texture.grey.get() : texture.texture.get();
}

void SdlPainter::BeginFrame(Color clear) {
    SDL_SetRenderTarget(mRenderer, mCanvas.get());
    SDL_RenderSetClipRect(mRenderer, nullptr);
    mClipEmpty = false;
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(mRenderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(mRenderer);
    mInFrame = true;
}

void SdlPainter::SetClip(std::optional<Rect> canvasRect) {
    Flush();
    mClipEmpty = false;
    if (!canvasRect) {
        SDL_RenderSetClipRect(mRenderer, nullptr);
        return;
    }
    const Rect r = CanvasView::CanvasRectToTarget(*canvasRect);
    const int x0 = static_cast<int>(std::lround(r.x));
    const int y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w));
    const int y1 = static_cast<int>(std::lround(r.y + r.h));
    // SDL reads an empty clip rectangle as "no clipping"; we mean "nothing".
    if (x1 <= x0 || y1 <= y0) {
        mClipEmpty = true;
        return;
    }
    const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(mRenderer, &clip);
}

void SdlPainter::Queue(SDL_Texture* texture, const Vec2 (&corners)[4], const SDL_FPoint (&uv)[4],
                       Color color) {
    if (mClipEmpty || color.a <= 0.0f) return;
    if (texture != mBatchTexture) {
        Flush();
        mBatchTexture = texture;
    }
    const SDL_Color c = ToSdl(color);
    const int base = static_cast<int>(mVertices.size());
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = CanvasView::CanvasToTarget(corners[i]);
        mVertices.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, c, uv[i]});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) mIndices.push_back(base + i);
}

void SdlPainter::Flush() {
    if (!mVertices.empty() && mBatchTexture) {
        // Vertex colours carry the tint; a modulation left by Copy must not add to it.
        SDL_SetTextureColorMod(mBatchTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(mBatchTexture, 255);
        SDL_RenderGeometry(mRenderer, mBatchTexture, mVertices.data(), static_cast<int>(mVertices.size()),
                           mIndices.data(), static_cast<int>(mIndices.size()));
    }
    mVertices.clear();
    mIndices.clear();
    mBatchTexture = nullptr;
}

void SdlPainter::DrawQuad(const QuadCommand& quad) {
    auto it = mTextures.find(quad.texture.value);
    if (it == mTextures.end()) it = mTextures.find(mWhite.value);
    Texture& texture = it->second;
    const auto tw = static_cast<float>(texture.size.w);
    const auto th = static_cast<float>(texture.size.h);
    Rect src = quad.source;
    if (src.w <= 0.0f || src.h <= 0.0f) src = {0.0f, 0.0f, tw, th};
    SDL_Texture* sdlTexture = quad.greyscale ? GreyOf(texture) : texture.texture.get();

    const bool upright = IsUpright(quad.corners);
    if (upright && it->first == mWhite.value) {
        Fill(quad.corners, quad.color);
        return;
    }
    if (upright && IsWhole(src)) {
        Copy(sdlTexture, quad.corners, src, quad.flipX, quad.flipY, quad.color);
        return;
    }
    float u0 = src.x / tw;
    float u1 = (src.x + src.w) / tw;
    float v0 = src.y / th;  // top of the source in the texture
    float v1 = (src.y + src.h) / th;
    if (quad.flipX) std::swap(u0, u1);
    if (quad.flipY) std::swap(v0, v1);
    // Corners run lower-left, lower-right, upper-right, upper-left.
    const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    Queue(sdlTexture, quad.corners, uv, quad.color);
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

SDL_FRect SdlPainter::TargetRect(const Vec2 (&corners)[4]) {
    const Vec2 a = CanvasView::CanvasToTarget(corners[0]);
    const Vec2 b = CanvasView::CanvasToTarget(corners[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void SdlPainter::Fill(const Vec2 (&corners)[4], Color color) {
    if (mClipEmpty || color.a <= 0.0f) return;
    Flush();
    const SDL_FRect dst = TargetRect(corners);
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(mRenderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(mRenderer, &dst);
}

void SdlPainter::Copy(SDL_Texture* texture, const Vec2 (&corners)[4], const Rect& src, bool flipX, bool flipY,
                      Color color) {
    if (mClipEmpty || color.a <= 0.0f) return;
    Flush();
    // A mirrored node (negative scale) arrives with its corners swapped.
    if (corners[1].x < corners[0].x) flipX = !flipX;
    if (corners[3].y < corners[0].y) flipY = !flipY;
    const SDL_FRect dst = TargetRect(corners);
    const SDL_Rect source{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w),
                          static_cast<int>(src.h)};
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(mRenderer, texture, &source, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

Vec2 SdlPainter::MeasureText(std::string_view utf8, int fontSize) {
    return mText->Measure(utf8, fontSize);
}

void SdlPainter::DrawText(const TextCommand& text) {
    // A new run may evict a texture the pending batch still points at.
    Flush();
    const TextCache::Run run = mText->Get(text.utf8, text.fontSize);
    if (!run.texture) return;
    const float w = run.size.x * text.scale.x;
    const float h = run.size.y * text.scale.y;
    // Whole canvas pixels keep the pixel font crisp.
    const Vec2 tl{std::round(text.topLeft.x), std::round(text.topLeft.y)};
    const Vec2 corners[4] = {{tl.x, tl.y - h}, {tl.x + w, tl.y - h}, {tl.x + w, tl.y}, {tl.x, tl.y}};
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(run.texture, nullptr, nullptr, &tw, &th);
    Copy(run.texture, corners, Rect{0.0f, 0.0f, static_cast<float>(tw), static_cast<float>(th)}, false, false,
         text.color);
}

void SdlPainter::EndFrame() {
    Flush();
    mInFrame = false;
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderTarget(mRenderer, nullptr);
}

bool SdlPainter::SaveScreenshot(const std::filesystem::path& png) {
    Flush();
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shot) {
        LogWarning("screenshot {}: {}", png.string(), SDL_GetError());
        return false;
    }
    SDL_SetRenderTarget(mRenderer, mCanvas.get());
    const int read =
        SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
    if (!mInFrame) SDL_SetRenderTarget(mRenderer, nullptr);
    if (read != 0) {
        LogWarning("screenshot {}: cannot read pixels: {}", png.string(), SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(shot.get(), png.string().c_str()) != 0) {
        LogWarning("screenshot {}: {}", png.string(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
