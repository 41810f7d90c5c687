#pragma once

#include "engine/ui/markup.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/widget.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class RenderBackend;

// UTF-8 text in the pixel font. The text block is aligned inside the
// widget's rectangle; a label without a width (or height) takes its text's,
// so the pivot places the text. With
// markup on, "[RRGGBB]...[-]" colours parts of the text; with it off the
// text is drawn exactly as given (for what players type).
class Label : public Widget {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    Align alignment = Align::Left;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;

    const std::string& Text() const { return mText; }
    void SetText(std::string text);
    int FontSize() const { return mFontSize; }
    void SetFontSize(int size);
    bool SupportMarkup() const { return mMarkup; }
    void SetSupportMarkup(bool on);
    // 0: one line per '\n', no wrapping.
    float MaxWidth() const { return mMaxWidth; }
    void SetMaxWidth(float width);
    float LineSpacing() const { return mLineSpacing; }
    void SetLineSpacing(float spacing);

    // The laid-out text without markup, its lines, and its size.
    const std::string& DisplayText();
    const TextLayout& LaidOut();
    Vec2 NaturalSize();
    // Gives the widget the size of its text.
    void SizeToText() { SetSize(NaturalSize()); }

    // How many characters (codepoints, markup not counted) are drawn;
    // nullopt draws them all. Layout and size always follow the whole text.
    void SetVisibleCount(std::optional<std::size_t> count) { mVisible = count; }
    std::optional<std::size_t> VisibleCount() const { return mVisible; }
    std::size_t CharacterCount();

    // Top of a caret placed before a byte of DisplayText(), in the node's
    // local space; its height is the font size.
    Vec2 CaretLocalPosition(std::size_t byte);

    void Draw(DrawContext& context) override;

private:
    void Layout(RenderBackend* measurer);
    RenderBackend* DefaultMeasurer() const;
    Rect Box() const;
    Vec2 BlockTopLeft() const;

    std::string mText;
    int mFontSize = 16;
    bool mMarkup = true;
    float mMaxWidth = 0.0f;
    float mLineSpacing = 0.0f;
    std::optional<std::size_t> mVisible;

    StyledText mStyled;
    TextLayout mLayout;
    bool mDirty = true;
    const void* mLaidOutWith = nullptr;  // the measurer of the current layout
};

}  // namespace engine
