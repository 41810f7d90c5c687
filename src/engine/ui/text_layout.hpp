#pragma once

#include "engine/math.hpp"
#include "engine/ui/markup.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Lines of a styled text: breaks at '\n' and, with a maximum width, wraps
// at spaces, between Chinese or Japanese characters (never before a closing
// mark such as 。 or a small kana, nor after an opening bracket), and inside
// a word that does not fit a line on its own. Wrapped lines are balanced: a
// paragraph takes as many lines as the maximum width needs, made as even as
// those breaks allow, so no last line is left holding one short word.
// Positions are relative to the top-left of the text block, y down by lines.
class TextLayout {
public:
    struct Glyph {
        std::uint32_t byte = 0;  // offset into the styled text
        std::uint32_t length = 0;
        char32_t cp = 0;
        float advance = 0.0f;
        float x = 0.0f;  // from the start of its line
        std::uint32_t line = 0;
    };
    struct Line {
        std::size_t begin = 0;  // glyph range [begin, end), trailing spaces excluded
        std::size_t end = 0;
        float width = 0.0f;
    };
    // Width of one codepoint at the layout's font size.
    using Advance = std::function<float(char32_t)>;

    // Whether a line may be cut between two characters that are not spaces
    // (after a space it always may).
    static bool CanBreakBetween(char32_t before, char32_t after);

    // maxWidth <= 0: no wrapping.
    void Build(const StyledText& text, int fontSize, float maxWidth, float lineSpacing,
               const Advance& advance);

    const std::vector<Glyph>& Glyphs() const { return mGlyphs; }
    const std::vector<Line>& Lines() const { return mLines; }
    // Widest line by the height of all lines; (0, 0) for no text.
    Vec2 Size() const { return mSize; }
    float LineTop(std::size_t line) const { return static_cast<float>(line) * (mFontSize + mLineSpacing); }
    // Where a caret before the given byte sits: x from the line start, and the line.
    std::pair<float, std::size_t> CaretAt(std::size_t byte) const;

private:
    // The glyphs [begin, end) of one paragraph, wrapped at `width`; the
    // lines are kept only when `keep` is set. Returns how many there are.
    std::size_t Wrap(std::size_t begin, std::size_t end, float width, bool keep);
    // Lays out the paragraph in the lines it needs at maxWidth, made as even
    // as its breaks allow; false (nothing kept) when one line will do or a
    // word must be cut mid-way.
    bool Balance(std::size_t begin, std::size_t end, float maxWidth);
    // Whether a line may start at glyph i of a paragraph starting at begin.
    bool BreaksBefore(std::size_t i, std::size_t begin) const;
    void EndLine(std::size_t begin, std::size_t end);

    std::vector<Glyph> mGlyphs;
    std::vector<Line> mLines;
    Vec2 mSize;
    float mFontSize = 16.0f;
    float mLineSpacing = 0.0f;
};

}  // namespace engine
