/*
 * Sends presses, moves and releases to a button on a sprite and checks its notices, its state and
 * the tint it gives the sprite. Make builds the scene and hooks up listeners that count clicks and
 * record each press notice in order; Tint reads the colour back from the sprite. Colour changes
 * fade over fadeSeconds, so tests step time before expecting a final tint.
 */
#include "engine/ui/button.hpp"

#include "engine/ui/no_tween_target_button.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_world.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// The fade test compares red values, so the resting red (0xE7) has to stay above the pressed red
// (0x7A).
constexpr Color kResting = Color::Hex(0xE7A04A);
constexpr Color kPressed = Color::Hex(0x7A4A2B);

class ButtonTest : public test::UiWorld {
protected:
    // B lets a test build a button variant with the same sprite and listeners.
    template <typename B = Button>
    B& Make() {
        B* made = nullptr;
        Build([&](Node& root) {
            Node& node = root.AddChild("Button");
            auto& sprite = node.AddComponent<Sprite>();
            sprite.width = sprite.height = 100;
            sprite.raycastTarget = true;
            // The resting colour is set on the sprite alone, so the button has to take its normal
            // colour from there.
            sprite.color = kResting;
            made = &node.AddComponent<B>();
            made->SetColor(Button::State::Pressed, kPressed);
            made->onClick.Add([this] { ++clicks; });
            made->onPress.Add([this](bool down) { presses.push_back(down); });
        });
        return *made;
    }
    Color Tint() const { return world->FindNode("Button")->GetComponent<Sprite>()->color; }

    int clicks = 0;
    std::vector<bool> presses;
};

TEST_F(ButtonTest, ClickAndPressNoticesReachTheListeners) {
    Make();
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
}

TEST_F(ButtonTest, DisabledButtonTakesNoClickNorPress) {
    Button& button = Make();
    button.SetIsEnabled(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(button.GetState(), Button::State::Disabled);

    button.SetIsEnabled(true);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DisablingDuringThePressCancelsTheClick) {
    Button& button = Make();
    // Runs in addition to the fixture's recorder, which still notes the press. Once disabled, the
    // button sends neither the release notice nor the click.
    button.onPress.Add([&button](bool down) {
        if (down) button.SetIsEnabled(false);
    });
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(presses, (std::vector<bool>{true}));
}

TEST_F(ButtonTest, FadesTheSpriteToTheStateColourAndBack) {
    Button& button = Make();
    EXPECT_EQ(Tint(), kResting);  // the scene's colour is the resting one
    Press({0, 0});
    EXPECT_EQ(button.GetState(), Button::State::Pressed);
    // Halfway through the fade, red must lie strictly between both colours. The full fadeSeconds
    // after it makes 1.5 fades, enough to reach the pressed colour exactly.
    Step(button.fadeSeconds / 2);
    const Color mid = Tint();
    EXPECT_LT(mid.r, kResting.r);
    EXPECT_GT(mid.r, kPressed.r);
    Step(button.fadeSeconds);
    EXPECT_EQ(Tint(), kPressed);
    Release({0, 0});
    Step(button.fadeSeconds * 2);
    EXPECT_EQ(Tint(), kResting);
}

TEST_F(ButtonTest, SettingTheCurrentStateColourShowsAtOnce) {
    Button& button = Make();
    button.SetColor(Button::State::Normal, Color::Hex(0xFFFFFF));
    // No frame runs in between, so the setter must apply the colour itself, without a fade.
    EXPECT_EQ(Tint(), Color::Hex(0xFFFFFF));
}

TEST_F(ButtonTest, NoTweenTargetButtonClicksButTintsNothing) {
    NoTweenTargetButton& button = Make<NoTweenTargetButton>();
    EXPECT_EQ(button.TweenTarget(), nullptr);
    Press({0, 0});
    Step(1.0f);
    EXPECT_EQ(Tint(), kResting);
    Release({0, 0});
    button.SetIsEnabled(false);
    Step(1.0f);
    EXPECT_EQ(Tint(), kResting);
    button.SetIsEnabled(true);
    Tap({0, 0});
    // One click comes from the press and release above, the other from the tap after enabling.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, DragNoticesCarryTheDelta) {
    Button& button = Make();
    std::vector<Vec2> drags;
    button.onDrag.Add([&drags](Vec2 d) { drags.push_back(d); });
    Press({0, 0});
    Move({0, 30});
    Release({0, 30});
    EXPECT_EQ(drags, (std::vector<Vec2>{{0, 30}}));
    // The release point, 30 units up, is still on the 100-unit sprite, so it is the drag that
    // withholds the click, not leaving the button.
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace engine
