/*
 * Records the texts and covering quads of a frame while passing all but the texts on to the real
 * backend. Quads and texts draw their numbers from one counter, which is how CoveredLater knows
 * what was painted over what. BeginFrame drops the previous frame's records, so read them before
 * the next one starts.
 */
#include "support/text_catcher.hpp"

#include <algorithm>

namespace bunstack::test {

namespace {

// A veil dims what lies under it by half or more; a touch area is clear.
constexpr float kCoveringAlpha = 0.25f;

engine::Rect Intersect(engine::Rect a, engine::Rect b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w);
    const float y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give a size of zero, never a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Holds(engine::Rect outer, engine::Rect inner) {
    constexpr float kSlack = 1.0f;
    return outer.x <= inner.x + kSlack && outer.y <= inner.y + kSlack &&
           outer.x + outer.w >= inner.x + inner.w - kSlack && outer.y + outer.h >= inner.y + inner.h - kSlack;
}

}  // namespace

void TextCatcher::BeginFrame(engine::Color clear) {
    mTexts.clear();
    mCovers.clear();
    mClip.reset();
    mOrder = 0;
    mReal.BeginFrame(clear);
}

void TextCatcher::SetClip(std::optional<engine::Rect> canvasRect) {
    mClip = canvasRect;
    mReal.SetClip(canvasRect);
}

void TextCatcher::DrawQuad(const engine::QuadCommand& quad) {
    if (quad.color.a >= kCoveringAlpha) {
        const engine::Rect bounds = engine::BoundsOf(quad.corners);
        // Only the part inside the clip hides anything, so a clipped veil covers no more than its
        // clip.
        mCovers.push_back({mClip ? Intersect(bounds, *mClip) : bounds, mOrder});
    }
    ++mOrder;
    mReal.DrawQuad(quad);
}

void TextCatcher::DrawText(const engine::TextCommand& text) {
    Text& kept = mTexts.emplace_back();
    kept.item = mItem;
    kept.order = mOrder++;
    kept.utf8 = std::string(text.utf8);
    kept.command = text;
    // The copied command gives up its text; the string kept above owns the characters.
    kept.command.utf8 = {};
    kept.clip = mClip;
}

bool TextCatcher::CoveredLater(const Text& text, engine::Rect box) const {
    // One quad has to cover the whole box; two that each hide half do not count.
    return std::any_of(mCovers.begin(), mCovers.end(),
                       [&](const Cover& c) { return c.order > text.order && Holds(c.bounds, box); });
}

}  // namespace bunstack::test
