#include "support/text_catcher.hpp"

namespace bunstack::test {

namespace {

// A veil dims what lies under it by half or more; a touch area is clear.
constexpr float kCoveringAlpha = 0.25f;

bool CoversTheCanvas(engine::Rect r) {
    constexpr float kW = engine::RenderBackend::kCanvasWidth / 2.0f;
    constexpr float kH = engine::RenderBackend::kCanvasHeight / 2.0f;
    constexpr float kSlack = 1.0f;
    return r.x <= -kW + kSlack && r.y <= -kH + kSlack && r.x + r.w >= kW - kSlack && r.y + r.h >= kH - kSlack;
}

}  // namespace

void TextCatcher::BeginFrame(engine::Color clear) {
    mTexts.clear();
    mClip.reset();
    mLastCover.reset();
    mOrder = 0;
    mReal.BeginFrame(clear);
}

void TextCatcher::SetClip(std::optional<engine::Rect> canvasRect) {
    mClip = canvasRect;
    mReal.SetClip(canvasRect);
}

void TextCatcher::DrawQuad(const engine::QuadCommand& quad) {
    const bool unclipped = !mClip || CoversTheCanvas(*mClip);
    if (unclipped && quad.color.a >= kCoveringAlpha && CoversTheCanvas(engine::BoundsOf(quad.corners)))
        mLastCover = mOrder;
    ++mOrder;
    mReal.DrawQuad(quad);
}

void TextCatcher::DrawText(const engine::TextCommand& text) {
    Text& kept = mTexts.emplace_back();
    kept.item = mItem;
    kept.order = mOrder++;
    kept.utf8 = std::string(text.utf8);
    kept.command = text;
    kept.command.utf8 = {};
    kept.clip = mClip;
}

}  // namespace bunstack::test
