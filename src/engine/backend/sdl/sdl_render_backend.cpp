#include "engine/backend/sdl/sdl_render_backend.hpp"

#include "engine/backend/sdl/sdl_context.hpp"

namespace engine {

namespace {
// Bars around the letterboxed canvas: the palette's ink.
constexpr SDL_Color kBars{0x2B, 0x1A, 0x12, 0xFF};
}  // namespace

SdlRenderBackend::SdlRenderBackend(std::shared_ptr<SdlContext> context, const std::filesystem::path& fontPath,
                                   bool deferred)
    : mContext(std::move(context)), mPainter(mContext->Renderer(), fontPath), mDeferred(deferred) {}

SdlRenderBackend::~SdlRenderBackend() = default;

void SdlRenderBackend::BeginFrame(Color clear) {
    if (mDeferred)
        mRecording.Begin(clear);
    else
        mPainter.BeginFrame(clear);
}

void SdlRenderBackend::SetClip(std::optional<Rect> canvasRect) {
    if (mDeferred)
        mRecording.Clip(canvasRect);
    else
        mPainter.SetClip(canvasRect);
}

void SdlRenderBackend::DrawQuad(const QuadCommand& quad) {
    if (mDeferred)
        mRecording.Quad(quad);
    else
        mPainter.DrawQuad(quad);
}

void SdlRenderBackend::DrawText(const TextCommand& text) {
    if (mDeferred)
        mRecording.Text(text);
    else
        mPainter.DrawText(text);
}

void SdlRenderBackend::EndFrame() {
    if (mDeferred) return;
    mPainter.EndFrame();
    // Off screen there is no one to show the canvas to.
    if (!mContext->Headless()) Present();
}

void SdlRenderBackend::Present() {
    SDL_Renderer* renderer = mContext->Renderer();
    SDL_SetRenderDrawColor(renderer, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderClear(renderer);
    const CanvasView view = mContext->OutputView();
    // Nearest keeps pixel art sharp when enlarging; shrinking with it would
    // drop whole strokes of the 16 px font, so shrink smoothly.
    SDL_SetTextureScaleMode(mPainter.Canvas(),
                            view.Scale() >= 1.0f ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const Rect vp = view.Viewport();
    const SDL_Rect dst{static_cast<int>(vp.x), static_cast<int>(vp.y), static_cast<int>(vp.w),
                       static_cast<int>(vp.h)};
    SDL_RenderCopy(renderer, mPainter.Canvas(), nullptr, &dst);
    SDL_RenderPresent(renderer);
}

bool SdlRenderBackend::SaveScreenshot(const std::filesystem::path& png) {
    if (mDeferred && mRecording.HasFrame()) mRecording.Replay(mPainter);
    return mPainter.SaveScreenshot(png);
}

}  // namespace engine
