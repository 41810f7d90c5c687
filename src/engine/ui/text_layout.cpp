#include "engine/ui/text_layout.hpp"

#include "engine/utf8.hpp"

#include <algorithm>

namespace engine {

namespace {

bool IsHangul(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) ||
           (cp >= 0xA960 && cp <= 0xA97F) || (cp >= 0xAC00 && cp <= 0xD7FF);
}

// Chinese and Japanese may be cut between any two characters; Korean, like
// Latin, is cut at spaces and only mid-word when a word is too long.
bool BreaksAnywhere(char32_t cp) {
    return utf8::IsWide(cp) && !IsHangul(cp);
}

}  // namespace

void TextLayout::EndLine(std::size_t begin, std::size_t end) {
    const auto lineIndex = static_cast<std::uint32_t>(mLines.size());
    float x = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        mGlyphs[i].x = x;
        mGlyphs[i].line = lineIndex;
        x += mGlyphs[i].advance;
    }
    std::size_t visibleEnd = end;
    while (visibleEnd > begin && mGlyphs[visibleEnd - 1].cp == U' ') --visibleEnd;
    const float width =
        visibleEnd > begin ? mGlyphs[visibleEnd - 1].x + mGlyphs[visibleEnd - 1].advance : 0.0f;
    mLines.push_back({begin, visibleEnd, width});
}

void TextLayout::Build(const StyledText& text, int fontSize, float maxWidth, float lineSpacing,
                       const Advance& advance) {
    mGlyphs.clear();
    mLines.clear();
    mFontSize = static_cast<float>(fontSize);
    mLineSpacing = lineSpacing;
    mSize = {};
    if (text.text.empty()) return;

    std::size_t pos = 0;
    while (pos < text.text.size()) {
        const std::size_t start = pos;
        const char32_t cp = *utf8::DecodeNext(text.text, pos);
        mGlyphs.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(pos - start), cp,
                           cp == U'\n' ? 0.0f : advance(cp), 0.0f, 0});
    }

    const bool wrap = maxWidth > 0.0f;
    std::size_t lineStart = 0;
    std::size_t breakAt = 0;  // where the line may be cut; 0 or lineStart: nowhere yet
    float width = 0.0f;
    for (std::size_t i = 0; i < mGlyphs.size(); ++i) {
        const Glyph& g = mGlyphs[i];
        if (g.cp == U'\n') {
            EndLine(lineStart, i);
            // The break itself ends its line, so a caret before it sits there.
            mGlyphs[i].line = static_cast<std::uint32_t>(mLines.size() - 1);
            mGlyphs[i].x = i > lineStart ? mGlyphs[i - 1].x + mGlyphs[i - 1].advance : 0.0f;
            lineStart = i + 1;
            breakAt = 0;
            width = 0.0f;
            continue;
        }
        if (i > lineStart && (BreaksAnywhere(g.cp) || BreaksAnywhere(mGlyphs[i - 1].cp))) breakAt = i;

        if (wrap && g.cp != U' ' && i > lineStart && width + g.advance > maxWidth) {
            const std::size_t cut = breakAt > lineStart ? breakAt : i;
            EndLine(lineStart, cut);
            lineStart = cut;
            breakAt = 0;
            width = 0.0f;
            for (std::size_t k = lineStart; k < i; ++k) width += mGlyphs[k].advance;
        }
        width += g.advance;
        if (g.cp == U' ') breakAt = i + 1;
    }
    EndLine(lineStart, mGlyphs.size());

    float widest = 0.0f;
    for (const Line& line : mLines) widest = std::max(widest, line.width);
    const auto n = static_cast<float>(mLines.size());
    mSize = {widest, n * mFontSize + (n - 1.0f) * mLineSpacing};
}

std::pair<float, std::size_t> TextLayout::CaretAt(std::size_t byte) const {
    if (mGlyphs.empty()) return {0.0f, 0};
    for (const Glyph& g : mGlyphs) {
        if (g.byte >= byte) return {g.x, g.line};
    }
    const Glyph& last = mGlyphs.back();
    if (last.cp == U'\n') return {0.0f, last.line + 1};
    return {last.x + last.advance, last.line};
}

}  // namespace engine
