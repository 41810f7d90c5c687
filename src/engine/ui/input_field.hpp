#pragma once

#include "engine/ref.hpp"
#include "engine/ui/notice.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/text_receiver.hpp"
#include "engine/ui/widget.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Label;

// A one-line text box: its own rectangle takes the tap that focuses it, a
// Label (on its node or below) shows the text with the IME's composition at
// the caret, or the placeholder when there is nothing. Typed text is kept as
// valid UTF-8 without control characters, at most maxCharacters codepoints.
// Enter submits and lets go of the focus. The field draws its caret over its
// Label: it takes a depth above the Label's when it wakes.
class InputField : public Widget, public PointerHandler, public TextReceiver {
public:
    std::string placeholder;
    std::size_t maxCharacters = 0;  // 0: no limit
    float caretWidth = 2.0f;
    float caretBlinkSeconds = 0.5f;

    Notice<const std::string&> onSubmit;
    Notice<const std::string&> onChange;

    InputField() { raycastTarget = true; }

    const std::string& Text() const { return mText; }
    // Cleaned and cut to the limit like typed text; the caret goes to the end.
    void SetText(std::string_view text);
    const std::string& Composition() const { return mComposition; }
    std::size_t CaretByte() const { return mCaret; }

    // Takes (or gives up) the keyboard focus.
    void Select();
    void Deselect();
    bool IsFocused() const { return mFocused; }

    void Draw(DrawContext& context) override;

    void OnClick() override { Select(); }
    void OnFocus(bool focused) override;
    void OnTextInput(std::string_view utf8) override;
    void OnEditingText(std::string_view utf8) override;
    void OnKey(KeyEvent key) override;

protected:
    void Awake() override;
    void OnDisable() override { Deselect(); }
    void Update(float dt) override;

private:
    Label* TargetLabel();
    void Show();
    void Insert(std::string_view utf8);
    void Changed();

    Ref<Label> mLabel;
    std::string mText;
    std::string mComposition;
    std::size_t mCaret = 0;  // byte offset into mText
    bool mFocused = false;
    float mBlink = 0.0f;
};

}  // namespace engine
