/*
 * Checks that a Slider turns pointer positions into a value from 0 to 1, and that its fill, its
 * thumb and its onChange listeners follow that value. Make builds the same bar for each test and
 * records the notifications in changes, so a test can tell a moved view from a reported change.
 * The bar spans x from -100 to 100, which makes the value (x + 100) / 200.
 */
#include "engine/ui/slider.hpp"

#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_world.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

class SliderTest : public test::UiWorld {
protected:
    // A 200-wide bar centred at (0, 100) with a fill and a thumb.
    Slider& Make() {
        Slider* made = nullptr;
        Build([&](Node& root) {
            Node& node = root.AddChild("Volume");
            node.position = {0, 100, 0};
            auto& bar = node.AddComponent<Sprite>();
            bar.width = 200;
            bar.height = 20;
            // The bar's sprite is the target that pointer presses have to hit.
            bar.raycastTarget = true;
            made = &node.AddComponent<Slider>();
            fill = &node.AddChild("Fill").AddComponent<Sprite>();
            fill->type = Sprite::Type::Filled;
            thumb = &node.AddChild("Thumb");
            made->SetForeground(fill);
            made->SetThumb(thumb);
            made->onChange.Add([this](float v) { changes.push_back(v); });
        });
        return *made;
    }

    // Both point into the scene that Make built and are null until it has run.
    Sprite* fill = nullptr;
    Node* thumb = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, TapSetsTheValueWhereTheBarWasTouched) {
    Slider& slider = Make();
    // (50 + 100) / 200 = 0.75. The thumb lands under the finger, and a press and release together
    // report one change.
    Tap({50, 100});
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.75f);
    EXPECT_EQ(thumb->WorldPosition(), (Vec2{50, 100}));
    EXPECT_EQ(changes, (std::vector<float>{0.75f}));
}

TEST_F(SliderTest, DragFollowsTheFingerAndClampsPastTheEnds) {
    Slider& slider = Make();
    // A drag has to start on the bar; this is its left end, value 0, which the slider already had.
    Press({-100, 100});
    Move({0, 140});  // off the bar vertically: still dragging
    Move({500, 100});
    Release({500, 100});
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f}));  // 0 at the press was no change
}

TEST_F(SliderTest, SettingInCodeMovesTheViewAndNotifiesOnlyWhenAsked) {
    Slider& slider = Make();
    slider.SetValueWithoutNotify(0.25f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
    // A quarter of 200 from the left end: -100 + 50 = -50.
    EXPECT_EQ(thumb->WorldPosition(), (Vec2{-50, 100}));
    EXPECT_TRUE(changes.empty());
    slider.SetValue(-3.0f);
    // -3 is clamped to 0 before listeners hear of it, and they do because the value was 0.25.
    EXPECT_EQ(changes, (std::vector<float>{0.0f}));
}

}  // namespace
}  // namespace engine
