/*
 * Feeds typed text, editing keys and taps to an input field and checks its text, the label that
 * shows it, the focus and the drawn caret. Type and Key queue one input and run a frame, because
 * the field handles queued input during a frame; tests that need several inputs in one frame push
 * them directly. Text() is the committed content, while Shown() reads the label, which may hold
 * the placeholder or an unfinished composition instead. The caret is counted in bytes but moves by
 * whole code points.
 */
#include "engine/ui/input_field.hpp"

#include "engine/input.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_world.hpp"
#include "engine/utf8.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class InputFieldTest : public test::UiWorld {
protected:
    // With maxCharacters at 0 the length is not limited.
    InputField& Make(std::size_t maxCharacters = 0) {
        InputField* made = nullptr;
        Build([&](Node& root) {
            Node& node = root.AddChild("Title");
            made = &node.AddComponent<InputField>();
            made->width = 400;
            made->height = 60;
            made->placeholder = "Name your burger";
            made->maxCharacters = maxCharacters;
            made->onSubmit.Add([this](const std::string& text) { submitted.push_back(text); });
            // Added after the field component, so the field cannot count on finding its label at
            // the moment it is added itself.
            node.AddChild("Text").AddComponent<Label>();
        });
        return *made;
    }
    void Type(const std::string& utf8) {
        input.PushText(utf8);
        Frames(1);
    }
    void Key(KeyEvent key) {
        input.PushKey(key);
        Frames(1);
    }
    const std::string& Shown() const { return world->FindNode("Title/Text")->GetComponent<Label>()->Text(); }

    std::vector<std::string> submitted;
};

TEST_F(InputFieldTest, TapFocusesAndTypedTextShows) {
    InputField& field = Make();
    EXPECT_EQ(Shown(), "Name your burger");
    // Input sent without focus must be thrown away, not kept for later: the text after the tap
    // starts with "Big ".
    Type("ignored");  // not focused yet
    EXPECT_EQ(field.Text(), "");
    Tap({0, 0});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(input.WantsTextInput());
    Type("Big ");
    Type("\xEB\xB2\x84\xEA\xB1\xB0");  // 버거
    EXPECT_EQ(field.Text(), "Big \xEB\xB2\x84\xEA\xB1\xB0");
    EXPECT_EQ(Shown(), field.Text());
}

TEST_F(InputFieldTest, BackspaceRemovesAWholeCodepoint) {
    InputField& field = Make();
    field.Select();
    Type("a\xEB\xB2\x84\xF0\x9F\x8D\x94");  // a 버 🍔
    // The three presses remove 4, 3 and 1 bytes. The fourth meets an empty text and must do
    // nothing, after which the placeholder is back.
    Key(KeyEvent::Backspace);
    EXPECT_EQ(field.Text(), "a\xEB\xB2\x84");
    Key(KeyEvent::Backspace);
    EXPECT_EQ(field.Text(), "a");
    Key(KeyEvent::Backspace);
    Key(KeyEvent::Backspace);
    EXPECT_EQ(field.Text(), "");
    EXPECT_EQ(Shown(), "Name your burger");
}

TEST_F(InputFieldTest, CaretKeysMoveByCodepoint) {
    InputField& field = Make();
    field.Select();
    Type("\xE3\x81\x82\xE3\x81\x84");  // あい
    Key(KeyEvent::Left);
    // Two characters of three bytes each: one step left of byte 6 is byte 3.
    EXPECT_EQ(field.CaretByte(), 3u);
    Type("x");
    EXPECT_EQ(field.Text(), "\xE3\x81\x82x\xE3\x81\x84");
    // From the front, Delete takes the three bytes of the first character in one go and leaves the
    // x typed between the two.
    Key(KeyEvent::Home);
    Key(KeyEvent::Delete);
    EXPECT_EQ(field.Text(), "x\xE3\x81\x84");
    Key(KeyEvent::End);
    // The caret is already at the end, so Right must leave it there.
    Key(KeyEvent::Right);
    EXPECT_EQ(field.CaretByte(), field.Text().size());
}

TEST_F(InputFieldTest, MaxCharactersCountsCodepoints) {
    InputField& field = Make(3);
    field.Select();
    // The first three syllables are kept, although they take nine bytes, and the surplus is cut
    // instead of the whole input being refused. SetText obeys the same limit.
    Type("\xED\x95\x9C\xEA\xB8\x80\xEC\x9E\x85\xEB\xA0\xA5");  // 한글입력: four, one too many
    EXPECT_EQ(field.Text(), "\xED\x95\x9C\xEA\xB8\x80\xEC\x9E\x85");
    Type("z");
    EXPECT_EQ(utf8::CountCodepoints(field.Text()), 3u);
    field.SetText("abcdef");
    EXPECT_EQ(field.Text(), "abc");
}

TEST_F(InputFieldTest, DropsControlCharactersAndBrokenBytes) {
    InputField& field = Make();
    field.Select();
    // The string is split after \x1B, \xC3 and \xFF because a hex escape takes in all hex digits
    // that follow: "\x1Bd" would be one escape.
    Type(std::string("a\tb\nc\x7F") + "\x1B" + "d\xC3" + "e\xFF" + "\xEF\xBF\xBD");
    // C3 has no continuation byte and FF cannot start a character, so both vanish without a
    // replacement mark. A real U+FFFD stays, so a decoded replacement value alone does not prove a
    // broken byte.
    EXPECT_EQ(field.Text(), "abcde\xEF\xBF\xBD");  // a typed U+FFFD is a character
    EXPECT_TRUE(utf8::IsValid(field.Text()));
}

TEST_F(InputFieldTest, EnterSubmitsTheTextAndLetsGoOfTheFocus) {
    InputField& field = Make();
    field.Select();
    // Pushed without a frame in between, so the text has to be inserted before Enter submits it.
    input.PushText("Tower");
    input.PushKey(KeyEvent::Enter);  // same frame: the text counts
    Frames(1);
    EXPECT_EQ(submitted, (std::vector<std::string>{"Tower"}));
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(input.WantsTextInput());
    Type("more");
    EXPECT_EQ(field.Text(), "Tower");
}

TEST_F(InputFieldTest, ShowsTheImeCompositionAtTheCaretUntilCommitted) {
    InputField& field = Make();
    field.Select();
    Type("ab");
    // Puts the caret between a and b, which shows that the composition appears at the caret and
    // not at the end.
    Key(KeyEvent::Left);
    input.PushEditingText("\xE3\x81\x8B");  // か being composed
    Frames(1);
    // Split because b is a hex digit and would otherwise join the \x8B escape.
    EXPECT_EQ(Shown(),
              "a\xE3\x81\x8B"
              "b");
    EXPECT_EQ(field.Text(), "ab");
    // The committed text takes the place of the composition; it is not added after it.
    Type("\xE6\x9E\x97");  // committed as 林
    EXPECT_EQ(field.Text(),
              "a\xE6\x9E\x97"
              "b");
    EXPECT_EQ(Shown(), field.Text());
}

TEST_F(InputFieldTest, BracketsTypedByThePlayerAreNotMarkup) {
    InputField& field = Make();
    field.Select();
    Type("[FF0000]red[-]");
    Frames(1);
    bool literal = false;
    // Parsed as markup, the text would be drawn as "red" without its brackets, so the literal
    // string must turn up in a single draw command.
    for (const auto& t : backend.Texts()) literal = literal || t.utf8 == "[FF0000]red[-]";
    EXPECT_TRUE(literal);
}

TEST_F(InputFieldTest, CaretBlinksAfterTheTextWhileFocused) {
    InputField& field = Make();
    Frames(1);
    // Counted without focus, so that the caret is the only quad a focused field adds.
    const auto quadsUnfocused = backend.Quads().size();
    field.Select();
    Type("ab");
    ASSERT_EQ(backend.Quads().size(), quadsUnfocused + 1);
    const QuadCommand& caret = backend.Quads().back().quad;
    // Label centred on the field: "ab" is 16 wide, so it ends at x = 8.
    EXPECT_FLOAT_EQ(caret.corners[0].x, 8.0f);
    EXPECT_FLOAT_EQ(caret.corners[3].y - caret.corners[0].y, 16.0f);
    // One blink interval hides the caret, which brings the quad count back to the unfocused one.
    Step(field.caretBlinkSeconds);
    EXPECT_EQ(backend.Quads().size(), quadsUnfocused);
}

// A field's own frame is drawn over the field's depth, and its text over the
// frame: the caret still shows, above both.
TEST_F(InputFieldTest, CaretShowsOverTheFieldsFrameWhateverTheFieldsDepth) {
    InputField* field = nullptr;
    Build([&](Node& root) {
        Node& node = root.AddChild("Title");
        Sprite& frame = node.AddComponent<Sprite>();
        frame.SetSize({400.0f, 60.0f});
        frame.depth = 2;
        field = &node.AddComponent<InputField>();
        field->SetSize({400.0f, 60.0f});
        node.AddChild("Text").AddComponent<Label>().depth = 3;
    });
    field->Select();
    Type("ab");
    // The frame and the caret; text is collected in its own list and does not count here.
    ASSERT_EQ(backend.Quads().size(), 2u);
    const QuadCommand& last = backend.Quads().back().quad;
    // The width tells the two quads apart: the frame is 400 wide, so a match with caretWidth means
    // that the caret was drawn last.
    EXPECT_FLOAT_EQ(last.corners[1].x - last.corners[0].x, field->caretWidth)
        << "the caret is drawn under the frame";
}

TEST_F(InputFieldTest, PressElsewhereTakesTheFocusAway) {
    InputField& field = Make();
    Tap({0, 0});
    ASSERT_TRUE(field.IsFocused());
    // 300 units up is well outside the 60-unit-high field.
    Tap({0, 300});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(input.Focused(), nullptr);
}

}  // namespace
}  // namespace engine
