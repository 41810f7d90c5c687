/*
 * Checks how a label measures text, splits it into draw commands and places them. Make builds one
 * label, and after a frame the tests read the text commands that the backend collected. Sizes
 * follow from a simple font: a narrow character is half the font size wide and a Hangul or kana
 * one the full size, so 8 and 16 units at size 16. Markup tags change colours but take no room and
 * are not counted as characters.
 */
#include "engine/ui/label.hpp"

#include "engine/ui/ui_world.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class LabelTest : public test::UiWorld {
protected:
    Label& Make(const std::string& text, int size = 16) {
        Label* made = nullptr;
        Build([&](Node& root) {
            made = &root.AddChild("L").AddComponent<Label>();
            made->SetText(text);
            made->SetFontSize(size);
        });
        return *made;
    }
    // Keeps the drawing order, so tests can check how the text was cut into runs.
    std::vector<std::string> DrawnTexts() const {
        std::vector<std::string> texts;
        for (const auto& t : backend.Texts()) texts.push_back(t.utf8);
        return texts;
    }
};

TEST_F(LabelTest, NaturalSizeMeasuresUtf8WithoutTheMarkup) {
    // "coin " (5 cells) + "12" coloured + " 코인" (1 + 2 wide)
    Label& label = Make("coin [FFE13F]12[-] \xEC\xBD\x94\xEC\x9D\xB8", 32);
    // At size 32 the eight narrow characters take 16 each and the two wide ones 32 each: 128 + 64
    // = 192.
    EXPECT_EQ(label.NaturalSize(), (Vec2{(5 + 2 + 1) * 16 + 2 * 32, 32}));
    EXPECT_EQ(label.DisplayText(), "coin 12 \xEC\xBD\x94\xEC\x9D\xB8");
    EXPECT_EQ(label.CharacterCount(), 10u);
    label.SizeToText();
    EXPECT_FLOAT_EQ(label.width, 192.0f);
    EXPECT_FLOAT_EQ(label.height, 32.0f);
}

TEST_F(LabelTest, DrawsOneCommandPerColourRun) {
    Label& label = Make("coin [FFE13F]12[-]!");
    label.color = Color::Hex(0x2B1A12, 0.5f);
    label.alignment = Label::Align::Left;
    // This pivot makes the node's position the top left corner of the text. The runs then start at
    // 100, at 100 + 5 * 8 = 140 and at 140 + 2 * 8 = 156.
    label.pivot = {0, 1};
    label.GetNode().position = {100, 200, 0};
    Frames(1);
    ASSERT_EQ(DrawnTexts(), (std::vector<std::string>{"coin ", "12", "!"}));
    const auto& t = backend.Texts();
    EXPECT_EQ(t[0].color, Color::Hex(0x2B1A12, 0.5f));
    EXPECT_EQ(t[1].color, Color::Hex(0xFFE13F, 0.5f));  // markup colour, label alpha
    EXPECT_EQ(t[2].color, Color::Hex(0x2B1A12, 0.5f));
    EXPECT_EQ(t[0].topLeft, (Vec2{100, 200}));
    EXPECT_EQ(t[1].topLeft, (Vec2{140, 200}));
    EXPECT_EQ(t[2].topLeft, (Vec2{156, 200}));
    EXPECT_EQ(t[0].fontSize, 16);
}

TEST_F(LabelTest, MalformedMarkupAndMarkupOffAreDrawnLiterally) {
    // Four digits make no colour tag, and the closing tag has nothing to close, so both stay
    // visible in one run.
    Label& label = Make("[FF00]x [-]");
    Frames(1);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"[FF00]x [-]"}));

    label.SetText("[FF0000]mine[-]");
    label.SetSupportMarkup(false);
    Frames(1);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"[FF0000]mine[-]"}));
    // With markup off the tags count as well: 8 + 4 + 3 = 15 characters of 8 units.
    EXPECT_EQ(label.NaturalSize().x, 15 * 8.0f);
}

struct AlignCase {
    const char* name;
    Label::Align h;
    Label::VerticalAlign v;
    // Expected top left corners with y pointing up, so the second line has the smaller y.
    Vec2 firstLineTopLeft;
    Vec2 secondLineTopLeft;
};

class LabelAlignTest : public LabelTest, public ::testing::WithParamInterface<AlignCase> {};

// A 200 x 100 box centred on the origin holding "abcd\nab" (32 and 16 wide, 32 high).
TEST_P(LabelAlignTest, PlacesEachLineInsideTheBox) {
    Label& label = Make("abcd\nab");
    label.width = 200;
    label.height = 100;
    label.alignment = GetParam().h;
    label.verticalAlignment = GetParam().v;
    Frames(1);
    ASSERT_EQ(backend.Texts().size(), 2u);
    EXPECT_EQ(backend.Texts()[0].topLeft, GetParam().firstLineTopLeft);
    EXPECT_EQ(backend.Texts()[1].topLeft, GetParam().secondLineTopLeft);
}

// For RightBottom, the right edge at 100 minus the widths 32 and 16 gives 68 and 84. The bottom
// edge at -50 plus the 32-unit block gives a first top of -18, and the second line lies 16 lower.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelAlignTest,
    ::testing::Values(
        AlignCase{"LeftTop", Label::Align::Left, Label::VerticalAlign::Top, {-100, 50}, {-100, 34}},
        AlignCase{"CenterMiddle", Label::Align::Center, Label::VerticalAlign::Middle, {-16, 16}, {-8, 0}},
        AlignCase{"RightBottom", Label::Align::Right, Label::VerticalAlign::Bottom, {68, -18}, {84, -34}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelTest, WrapsAtTheMaximumWidthAndScalesWithTheNode) {
    Label& label = Make("\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86");  // あいう
    // Two characters take 32 units and a third would make 48, so it wraps. The height is two lines
    // of 16 plus the spacing of 2.
    label.SetMaxWidth(40);
    label.SetLineSpacing(2);
    EXPECT_EQ(label.NaturalSize(), (Vec2{32, 34}));
    label.GetNode().scale = {2, 2};
    label.pivot = {0, 1};
    Frames(1);
    ASSERT_EQ(backend.Texts().size(), 2u);
    EXPECT_EQ(backend.Texts()[1].utf8, "\xE3\x81\x86");
    EXPECT_EQ(backend.Texts()[1].scale, (Vec2{2, 2}));
    // The second line starts 16 + 2 = 18 units down, which the node's scale doubles to 36.
    EXPECT_EQ(backend.Texts()[1].topLeft, (Vec2{0, -36}));
}

TEST_F(LabelTest, VisibleCountHidesTheRestWithoutMovingIt) {
    Label& label = Make("ab[FF0000]cd[-]e");
    label.alignment = Label::Align::Center;
    // Counts shown characters, not tags: a, b and the first character of the coloured run.
    label.SetVisibleCount(3);
    Frames(1);
    ASSERT_EQ(DrawnTexts(), (std::vector<std::string>{"ab", "c"}));
    // Half of the 40 units of "abcde". Centring only the visible three would give -12, and the
    // text would shift as more of it appeared.
    EXPECT_FLOAT_EQ(backend.Texts()[0].topLeft.x, -20.0f);  // centred as the whole text
    label.SetVisibleCount(0);
    Frames(1);
    EXPECT_TRUE(backend.Texts().empty());
}

TEST_F(LabelTest, EmptyTextHasNoSizeAndDrawsNothing) {
    Label& label = Make("");
    Frames(1);
    EXPECT_TRUE(backend.Texts().empty());
    EXPECT_EQ(label.NaturalSize(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace engine
