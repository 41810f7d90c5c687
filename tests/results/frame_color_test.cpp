/*
 * Drives two blinking components, one on a label and one on a sprite, through one shared set of
 * typed tests. The fixture builds a one-node scene, loads it and keeps pointers to the live widget
 * and effect. The tests then step the world a sixtieth of a second at a time and read the widget's
 * colour back as a string of letters. At 10 steps a second, one step lasts six such frames.
 */
#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "results/frame_color_label.hpp"
#include "results/frame_color_sprite.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bunstack {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
const engine::Color kFrom = engine::Color::Hex(0xFFE13F);
const engine::Color kTo = engine::Color::Hex(0xFF6B3D);

template <typename Effect, typename Widget>
struct Variant {
    using EffectType = Effect;
    using WidgetType = Widget;
};

template <typename V>
class FrameColorTest : public ::testing::Test {
protected:
    using Effect = typename V::EffectType;
    using Widget = typename V::WidgetType;

    FrameColorTest() {
        world.Catalog().Register("GameOver", [](engine::Scene& scene) {
            engine::Node& node = scene.Root().AddChild("Best");
            node.AddComponent<Widget>();
            Effect& effect = node.template AddComponent<Effect>();
            effect.framerate = 10;
            effect.from = kFrom;
            effect.to = kTo;
        });
        world.LoadScene("GameOver");
        // This tick of no length is frame 0, so the strings from Frames begin at frame 1: the
        // first run of `from` reads as 59 letters, not 60.
        world.Tick(0.0f);
        engine::Node* node = world.FindNode("GameOver/Best");
        widget = node->template GetComponent<Widget>();
        effect = node->template GetComponent<Effect>();
    }

    // 'F' or 'T' for the widget's colour after each frame.
    std::string Frames(int count) {
        std::string shown;
        for (int i = 0; i < count; ++i) {
            world.Tick(kFrame);
            shown += Shown();
        }
        return shown;
    }
    // A colour that is neither end shows as '?', so a blend or a stray value breaks the string
    // comparison.
    char Shown() const { return widget->color == kFrom ? 'F' : (widget->color == kTo ? 'T' : '?'); }

    engine::Services services;
    // Built from services, so it must stay declared after it: members are constructed in
    // declaration order.
    engine::World world{services};
    Widget* widget = nullptr;
    Effect* effect = nullptr;
};

using Variants =
    ::testing::Types<Variant<FrameColor_Label, engine::Label>, Variant<FrameColor_Sprite, engine::Sprite>>;
TYPED_TEST_SUITE(FrameColorTest, Variants);

TYPED_TEST(FrameColorTest, BlinksInRunsWhileEnabled) {
    EXPECT_EQ(this->Shown(), 'F');
    // Ten steps of `from` (frames 0 to 59), nine of `to`, then `from` again.
    const std::string shown = this->Frames(60 + 54 + 6);
    EXPECT_EQ(shown, std::string(59, 'F') + std::string(54, 'T') + std::string(7, 'F'));
}

TYPED_TEST(FrameColorTest, DisablingRestoresFromAndEnablingResumesTheCount) {
    this->Frames(62);  // eleven steps: the first `to` is showing
    ASSERT_EQ(this->Shown(), 'T');
    this->effect->SetEnabled(false);
    EXPECT_EQ(this->Shown(), 'F');
    EXPECT_EQ(this->Frames(30), std::string(30, 'F'));

    this->effect->SetEnabled(true);
    // No tick lies between enabling and this check, so enabling itself has to put the colour back.
    EXPECT_EQ(this->Shown(), 'T');
    EXPECT_EQ(this->effect->Cycle().frameCount(), 7);
}

}  // namespace
}  // namespace bunstack
