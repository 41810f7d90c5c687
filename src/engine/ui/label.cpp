/*
 * Lays text out on demand and draws it aligned inside the widget's box. Setters that affect the
 * layout only mark it dirty; Layout then parses the markup, measures the characters and builds the
 * lines, and later calls reuse the result. Queries measure with the world's render backend if
 * there is one, Draw with the backend of its context. Box and BlockTopLeft read the cached layout
 * as it stands, so Layout must run before them.
 */
#include "engine/ui/label.hpp"

#include "engine/backend/render_backend.hpp"
#include "engine/node.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/unifont_metrics.hpp"
#include "engine/utf8.hpp"
#include "engine/world.hpp"

#include <cmath>

namespace engine {

void Label::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    mDirty = true;
}

void Label::SetFontSize(int size) {
    // Sizes of zero or less are ignored and the previous size stays.
    if (size == mFontSize || size <= 0) return;
    mFontSize = size;
    mDirty = true;
}

void Label::SetSupportMarkup(bool on) {
    if (on == mMarkup) return;
    mMarkup = on;
    mDirty = true;
}

void Label::SetMaxWidth(float width) {
    if (width == mMaxWidth) return;
    mMaxWidth = width;
    mDirty = true;
}

void Label::SetLineSpacing(float spacing) {
    if (spacing == mLineSpacing) return;
    mLineSpacing = spacing;
    mDirty = true;
}

// Null when the node has no world or the world no renderer; Layout then falls back to the Unifont
// metrics.
RenderBackend* Label::DefaultMeasurer() const {
    const World* world = GetNode().GetWorld();
    RenderSystem* renderer = world ? world->GetServices().renderer : nullptr;
    return renderer ? &renderer->Backend() : nullptr;
}

void Label::Layout(RenderBackend* measurer) {
    // A change of measurer also forces a new layout, since character widths may differ between
    // them.
    if (!mDirty && mLaidOutWith == measurer) return;
    ParseMarkup(mText, mMarkup, mStyled);
    const int size = mFontSize;
    std::string one;
    TextLayout::Advance advance;
    if (measurer) {
        // The lambda refers to the local buffer, so advance must not be used after Layout returns.
        advance = [measurer, size, &one](char32_t cp) {
            one.clear();
            utf8::Append(one, cp);
            return measurer->MeasureText(one, size).x;
        };
    } else {
        advance = [size](char32_t cp) { return UnifontAdvance(cp, size); };
    }
    mLayout.Build(mStyled, size, mMaxWidth, mLineSpacing, advance);
    mDirty = false;
    mLaidOutWith = measurer;
}

const std::string& Label::DisplayText() {
    Layout(DefaultMeasurer());
    return mStyled.text;
}

const TextLayout& Label::LaidOut() {
    Layout(DefaultMeasurer());
    return mLayout;
}

Vec2 Label::NaturalSize() {
    Layout(DefaultMeasurer());
    return mLayout.Size();
}

std::size_t Label::CharacterCount() {
    Layout(DefaultMeasurer());
    return mLayout.Glyphs().size();
}

Rect Label::Box() const {
    // Without a size of its own the label is as big as its text, so the
    // pivot places the text itself.
    const Vec2 text = mLayout.Size();
    const float w = width > 0.0f ? width : text.x;
    const float h = height > 0.0f ? height : text.y;
    // The pivot is the node's origin: a 100 by 20 box with pivot (0.5, 0.5) starts at (-50, -10).
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vec2 Label::BlockTopLeft() const {
    const Rect r = Box();
    const Vec2 size = mLayout.Size();
    float top = r.y + r.h;
    // For a box from -20 to 20 and a text 16 high, top is -20 + (40 + 16) / 2 = 8, so the block
    // spans -8 to 8.
    if (verticalAlignment == VerticalAlign::Middle) top = r.y + (r.h + size.y) * 0.5f;
    if (verticalAlignment == VerticalAlign::Bottom) top = r.y + size.y;
    return {r.x, top};
}

Vec2 Label::CaretLocalPosition(std::size_t byte) {
    Layout(DefaultMeasurer());
    const auto [x, line] = mLayout.CaretAt(byte);
    const Rect r = Box();
    const auto& lines = mLayout.Lines();
    // A caret on a line that the layout does not list is aligned like an empty line.
    const float lineWidth = line < lines.size() ? lines[line].width : 0.0f;
    float left = r.x;
    if (alignment == Align::Center) left = r.x + (r.w - lineWidth) * 0.5f;
    if (alignment == Align::Right) left = r.x + r.w - lineWidth;
    const Vec2 top = BlockTopLeft();
    return {left + x, top.y - mLayout.LineTop(line)};
}

void Label::Draw(DrawContext& context) {
    Layout(&context.backend);
    const auto& glyphs = mLayout.Glyphs();
    if (glyphs.empty()) return;

    const Color own = color * context.tint;
    const Affine& w = context.world;
    // These are vector lengths, so both factors are never negative, and neither rotation nor
    // mirroring shows in them.
    const Vec2 scale{std::sqrt(w.a * w.a + w.b * w.b), std::sqrt(w.c * w.c + w.d * w.d)};
    const Rect r = Box();
    const Vec2 block = BlockTopLeft();
    const std::size_t limit = mVisible.value_or(glyphs.size());
    const std::string_view text = mStyled.text;

    TextCommand command;
    command.fontSize = mFontSize;
    command.scale = scale;
    for (std::size_t li = 0; li < mLayout.Lines().size(); ++li) {
        const TextLayout::Line& line = mLayout.Lines()[li];
        // Each line is aligned by its full width, so text revealed bit by bit does not shift as
        // the visible count grows.
        float left = r.x;
        if (alignment == Align::Center) left = r.x + (r.w - line.width) * 0.5f;
        if (alignment == Align::Right) left = r.x + r.w - line.width;
        const float top = block.y - mLayout.LineTop(li);
        const std::size_t end = std::min(line.end, limit);

        // One command per run of one colour.
        std::size_t i = line.begin;
        while (i < end) {
            const std::size_t span = mStyled.SpanAt(glyphs[i].byte);
            std::size_t j = i + 1;
            while (j < end && mStyled.SpanAt(glyphs[j].byte) == span) ++j;
            const std::size_t from = glyphs[i].byte;
            // The run ends after the last glyph's bytes, not at its start, so a multi-byte
            // character is not cut.
            const std::size_t to = glyphs[j - 1].byte + glyphs[j - 1].length;
            command.utf8 = text.substr(from, to - from);
            command.topLeft = w.Apply({left + glyphs[i].x, top});
            const std::optional<Color>& runColor = mStyled.spans[span].color;
            // Markup replaces red, green and blue but keeps the label's own alpha, so fading the
            // label fades the coloured parts as well.
            command.color =
                runColor ? Color{runColor->r, runColor->g, runColor->b, color.a} * context.tint : own;
            context.backend.DrawText(command);
            i = j;
        }
        // The visible count ends on this line, so later lines have nothing to draw.
        if (limit <= line.end) break;
    }
}

}  // namespace engine
