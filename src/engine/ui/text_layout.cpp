#include "engine/ui/text_layout.hpp"

#include "engine/utf8.hpp"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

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

bool IsIn(std::u32string_view set, char32_t cp) {
    return set.find(cp) != std::u32string_view::npos;
}

// Marks that never start a line (closing punctuation, small kana, the
// prolonged sound mark) and brackets that never end one.
constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー…‥）」』】"
    U"〕〉》］｝々ゝゞヽヾ"
    U"ぁぃぅぇぉっゃゅょゎゕゖ"
    U"ァィゥェォッャュョヮヵヶ"
    U"!?),.:;";
constexpr std::u32string_view kNeverLast = U"（「『【〔〈《［｛(";

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

}  // namespace

bool TextLayout::CanBreakBetween(char32_t before, char32_t after) {
    if (!BreaksAnywhere(before) && !BreaksAnywhere(after)) return false;
    return !IsIn(kNeverFirst, after) && !IsIn(kNeverLast, before);
}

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

std::size_t TextLayout::Wrap(std::size_t begin, std::size_t end, float width, bool keep) {
    std::size_t lines = 0;
    std::size_t lineStart = begin;
    std::size_t breakAt = begin;  // where the line may be cut; at or before lineStart: nowhere yet
    float used = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        const Glyph& g = mGlyphs[i];
        if (i > lineStart && mGlyphs[i - 1].cp != U' ' && BreaksBefore(i, begin)) breakAt = i;
        if (g.cp != U' ' && i > lineStart && used + g.advance > width) {
            const std::size_t cut = breakAt > lineStart ? breakAt : i;
            if (keep) EndLine(lineStart, cut);
            ++lines;
            lineStart = cut;
            breakAt = cut;
            used = 0.0f;
            for (std::size_t k = lineStart; k < i; ++k) used += mGlyphs[k].advance;
        }
        used += g.advance;
        if (g.cp == U' ') breakAt = i + 1;
    }
    if (keep) EndLine(lineStart, end);
    return lines + 1;
}

bool TextLayout::BreaksBefore(std::size_t i, std::size_t begin) const {
    if (i <= begin || mGlyphs[i].cp == U' ') return false;
    const char32_t before = mGlyphs[i - 1].cp;
    return before == U' ' || CanBreakBetween(before, mGlyphs[i].cp);
}

bool TextLayout::Balance(std::size_t begin, std::size_t end, float maxWidth) {
    const std::size_t needed = Wrap(begin, end, maxWidth, false);
    if (needed < 2) return false;

    // Where lines may start, with the widths before each glyph.
    std::vector<std::size_t> starts{begin};
    std::vector<float> before(end - begin + 1, 0.0f);
    for (std::size_t i = begin; i < end; ++i) {
        before[i - begin + 1] = before[i - begin] + mGlyphs[i].advance;
        if (BreaksBefore(i, begin)) starts.push_back(i);
    }
    // A line from one start up to the next (or the end), trailing spaces not counted.
    auto width = [&](std::size_t from, std::size_t to) {
        while (to > from && mGlyphs[to - 1].cp == U' ') --to;
        return before[to - begin] - before[from - begin];
    };
    const std::size_t n = starts.size();
    for (std::size_t a = 0; a + 1 < n; ++a) {
        if (width(starts[a], starts[a + 1]) > maxWidth) return false;  // a word cut mid-way: greedy's job
    }
    if (width(starts[n - 1], end) > maxWidth) return false;

    // The same number of lines, chosen so the room left on them, squared
    // and summed, is least: the lines come out as even as they can.
    constexpr double kNone = std::numeric_limits<double>::infinity();
    auto endOf = [&](std::size_t j) { return j < n ? starts[j] : end; };
    // cost[k][j]: the best k lines ending where start j (or the end, j = n) begins.
    std::vector<std::vector<double>> cost(needed + 1, std::vector<double>(n + 1, kNone));
    std::vector<std::vector<std::size_t>> from(needed + 1, std::vector<std::size_t>(n + 1, 0));
    cost[0][0] = 0.0;
    for (std::size_t k = 1; k <= needed; ++k) {
        for (std::size_t j = 1; j <= n; ++j) {
            for (std::size_t i = j; i-- > 0;) {
                if (cost[k - 1][i] == kNone) continue;
                const float w = width(starts[i], endOf(j));
                if (w > maxWidth) break;  // longer lines from further back only grow
                const double room = static_cast<double>(maxWidth - w);
                if (const double c = cost[k - 1][i] + room * room; c < cost[k][j]) {
                    cost[k][j] = c;
                    from[k][j] = i;
                }
            }
        }
    }
    if (cost[needed][n] == kNone) return false;
    std::vector<std::size_t> cuts(needed + 1, n);
    for (std::size_t k = needed; k > 0; --k) cuts[k - 1] = from[k][cuts[k]];
    for (std::size_t k = 0; k < needed; ++k) EndLine(starts[cuts[k]], endOf(cuts[k + 1]));
    return true;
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

    // Paragraph by paragraph, each between two breaks.
    std::size_t paragraph = 0;
    for (std::size_t i = 0; i <= mGlyphs.size(); ++i) {
        if (i < mGlyphs.size() && mGlyphs[i].cp != U'\n') continue;
        if (maxWidth <= 0.0f || !Balance(paragraph, i, maxWidth))
            Wrap(paragraph, i, maxWidth > 0.0f ? maxWidth : kUnbounded, true);
        if (i < mGlyphs.size()) {
            // The break itself ends its line, so a caret before it sits there.
            const std::size_t lineStart = mLines.back().begin;
            mGlyphs[i].line = static_cast<std::uint32_t>(mLines.size() - 1);
            mGlyphs[i].x = i > lineStart ? mGlyphs[i - 1].x + mGlyphs[i - 1].advance : 0.0f;
        }
        paragraph = i + 1;
    }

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
