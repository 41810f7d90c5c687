/*
 * Edits a line of UTF-8 text and mirrors it into a Label. Typed text and deletions change mText
 * and the caret, then Changed refreshes the label and tells onChange; SetText and composition
 * updates only refresh the label. Select and Deselect go through the world's Input when there is
 * one and call OnFocus directly otherwise. The caret is a byte offset that must stay on a
 * codepoint boundary, so it moves only through the boundary helpers, by inserted lengths, or to
 * either end.
 */
#include "engine/ui/input_field.hpp"

#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/ui/label.hpp"
#include "engine/utf8.hpp"
#include "engine/world.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// UTF-8 continuation bytes have the bit form 10xxxxxx: 0xA9 & 0xC0 is 0x80, while a lead byte such
// as 0xC3 gives 0xC0.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Newline and tab fall in the first range, which keeps the text on one line.
bool IsControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

// In "aé" (three bytes) position 3 steps to 2, a continuation byte, and then to 1, where é begins.
std::size_t PreviousBoundary(const std::string& text, std::size_t pos) {
    if (pos == 0) return 0;
    --pos;
    while (pos > 0 && IsContinuation(text[pos])) --pos;
    return pos;
}

std::size_t NextBoundary(const std::string& text, std::size_t pos) {
    if (pos >= text.size()) return text.size();
    ++pos;
    while (pos < text.size() && IsContinuation(text[pos])) ++pos;
    return pos;
}

}  // namespace

void InputField::Awake() {
    if (Label* label = TargetLabel()) {
        // Players' titles are shown as typed, brackets and all.
        label->SetSupportMarkup(false);
        // The caret is drawn over the text, and so over the frame the text sits on.
        depth = std::max(depth, label->depth + 1);
    }
    Show();
}

Label* InputField::TargetLabel() {
    if (!mLabel) {
        Label* label = GetNode().GetComponent<Label>();
        if (!label) label = GetNode().GetComponentInChildren<Label>(true);
        mLabel = label;
    }
    return mLabel.Get();
}

void InputField::SetText(std::string_view text) {
    mText.clear();
    mCaret = 0;
    Insert(text);
    mCaret = mText.size();
    Show();
}

// The limit applies to the whole text: with maxCharacters at 10 and 8 present, an insert of 5
// keeps its first 2. Skipped bytes and control characters do not use up the limit.
void InputField::Insert(std::string_view utf8) {
    std::size_t count = utf8::CountCodepoints(mText);
    std::string clean;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const char32_t cp = *utf8::DecodeNext(utf8, pos);
        // A lone replacement byte means broken input, not a typed U+FFFD.
        if (cp == utf8::kReplacement && pos - start == 1) continue;
        if (IsControl(cp)) continue;
        if (maxCharacters > 0 && count >= maxCharacters) break;
        clean.append(utf8.substr(start, pos - start));
        ++count;
    }
    mText.insert(mCaret, clean);
    mCaret += clean.size();
}

void InputField::Show() {
    Label* label = TargetLabel();
    if (!label) return;
    if (mText.empty() && mComposition.empty()) {
        label->SetText(placeholder);
        return;
    }
    // The composition goes into a copy, so mText, and with it onChange and onSubmit, holds only
    // committed text.
    std::string shown = mText;
    shown.insert(mCaret, mComposition);
    label->SetText(std::move(shown));
}

void InputField::Changed() {
    Show();
    onChange(mText);
}

void InputField::Select() {
    World* world = GetNode().GetWorld();
    if (world && world->GetServices().input) {
        world->GetServices().input->SetFocus(this);
    } else {
        OnFocus(true);
    }
}

void InputField::Deselect() {
    if (!mFocused) return;
    World* world = GetNode().GetWorld();
    Input* input = world ? world->GetServices().input : nullptr;
    // Clears the focus only while this field holds it; otherwise a late Deselect would take it
    // from another receiver.
    if (input && input->Focused() == this) {
        input->SetFocus(nullptr);
    } else {
        OnFocus(false);
    }
}

void InputField::OnFocus(bool focused) {
    mFocused = focused;
    mBlink = 0.0f;
    if (!focused) mComposition.clear();
    Show();
}

void InputField::OnTextInput(std::string_view utf8) {
    // Committed text takes the place of the composition, which would otherwise be shown beside it.
    mComposition.clear();
    Insert(utf8);
    Changed();
}

void InputField::OnEditingText(std::string_view utf8) {
    mComposition = utf8::DropControlChars(utf8::Sanitize(utf8));
    Show();
}

void InputField::OnKey(KeyEvent key) {
    // Restarts the blink in its visible half, so the caret can be seen while keys move it.
    mBlink = 0.0f;
    switch (key) {
        case KeyEvent::Backspace:
            // Nothing lies before the caret, so the text stays as it is and onChange is not told.
            if (mCaret == 0) return;
            {
                const std::size_t from = PreviousBoundary(mText, mCaret);
                mText.erase(from, mCaret - from);
                mCaret = from;
            }
            Changed();
            break;
        case KeyEvent::Delete:
            if (mCaret >= mText.size()) return;
            mText.erase(mCaret, NextBoundary(mText, mCaret) - mCaret);
            Changed();
            break;
        case KeyEvent::Left:
            mCaret = PreviousBoundary(mText, mCaret);
            Show();
            break;
        case KeyEvent::Right:
            mCaret = NextBoundary(mText, mCaret);
            Show();
            break;
        case KeyEvent::Home:
            mCaret = 0;
            Show();
            break;
        case KeyEvent::End:
            mCaret = mText.size();
            Show();
            break;
        case KeyEvent::Enter: {
            // Copied because a listener may call SetText while it still reads its argument. The
            // focus is released before the listeners run, so one of them can Select the field
            // again and keep it.
            const std::string submitted = mText;
            Deselect();
            onSubmit(submitted);
            break;
        }
        case KeyEvent::Back:
            break;
    }
}

void InputField::Update(float dt) {
    if (mFocused) mBlink += dt;
}

void InputField::Draw(DrawContext& context) {
    if (!mFocused || caretBlinkSeconds <= 0.0f) return;
    // Even half-periods show the caret, odd ones hide it: at 0.5 s per half, mBlink 0.7 gives
    // floor(1.4) = 1, hidden.
    if (static_cast<int>(std::floor(mBlink / caretBlinkSeconds)) % 2 == 1) return;
    Label* label = TargetLabel();
    if (!label || !label->GetNode().ActiveInHierarchy()) return;
    // The caret follows the composition being typed.
    const bool empty = mText.empty() && mComposition.empty();
    // Show inserts the composition at mCaret, so its end is mCaret plus its length. The offset
    // fits the label's text because Awake turned markup off there.
    const Vec2 top = label->CaretLocalPosition(empty ? 0 : mCaret + mComposition.size());
    const float h = static_cast<float>(label->FontSize());
    QuadCommand quad;
    quad.texture = context.backend.WhiteTexture();
    quad.source = {0.0f, 0.0f, 1.0f, 1.0f};
    quad.color = label->color * context.tint;
    // Local y grows upwards, so the rectangle starts one caret height below the top.
    SetCorners(quad, label->GetNode().WorldTransform(), {top.x, top.y - h, caretWidth, h});
    context.backend.DrawQuad(quad);
}

}  // namespace engine
