// What a tap looks like: a right tap pops its tile, shows the time it won
// rising and drops the layer onto the burger being built; a wrong tap does
// none of it. All of it is decoration: the layer rests where the stack
// rules put it.

#include "core/text_keys.hpp"
#include "engine/localization.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "play/burger_stack.hpp"
#include "play/layer_drop.hpp"
#include "play/scene/play_scene_fixture.hpp"

#include <fmt/format.h>

namespace bunstack::play_test {
namespace {

// Reaches into the scene for the parts a tap animates. The gain's text sits on its first child
// while its fade sits on the panel of the node itself, and layer k counts from the first one
// matched.
class PlayFeedbackTest : public PlaySceneTest {
protected:
    engine::Node& Gain() { return Play()._timeGain->GetNode(); }
    std::string GainText() { return Gain().Children().front()->GetComponent<engine::Label>()->Text(); }
    float GainAlpha() { return Gain().GetComponent<engine::Panel>()->alpha; }
    engine::Node& BuildingLayer(int k) {
        return Play()._nowStack->_stack[static_cast<std::size_t>(k)]->GetNode();
    }
};

TEST_F(PlayFeedbackTest, ARightTapPopsItsTileAndShowsTheTimeItWonRising) {
    PastIntro();
    // Read before the tap: a match moves the model on to the next layer, and matchTileIndex() with
    // it.
    const int tapped = Model().matchTileIndex();
    engine::Node& tile = TileView(tapped).GetNode();
    EXPECT_FALSE(Gain().ActiveSelf());

    TapExpected();
    EXPECT_GT(tile.scale.x, 1.05f);
    ASSERT_TRUE(Gain().ActiveSelf());
    const std::string seconds = fmt::format("{:.1f}", Tables().GetMatchPlusTime(1));
    EXPECT_EQ(GainText(),
              H().World().GetServices().GetLocalization().Format(text_keys::kPlayTimeGain, seconds));
    const float startY = Gain().WorldPosition().y;
    EXPECT_NEAR(Gain().WorldPosition().x, tile.WorldPosition().x, 1.0f);
    EXPECT_NEAR(startY, tile.WorldPosition().y, 20.0f);

    for (int frame = 0; frame < 18; ++frame) {
        // Checked before each step, so the frame of the tap itself is covered too.
        EXPECT_GE(Gain().scale.x, 1.0f) << "its text is never drawn smaller than its size";
        H().StepFrames(1);
    }
    EXPECT_NEAR(tile.scale.x, 1.0f, 1e-3f);
    // Half the rise is enough here, which leaves the curve of the movement free to change.
    EXPECT_GT(Gain().WorldPosition().y, startY + Scene_Play::TIME_GAIN_RISE * 0.5f);
    EXPECT_GT(GainAlpha(), 0.9f);
    H().StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(GainAlpha(), 0.0f);
}

TEST_F(PlayFeedbackTest, AWrongTapKeepsItsRedWashAndWinsNothing) {
    PastIntro();
    const int wrong = WrongTile();
    H().Tap(TilePath(wrong));
    H().StepFrames(1);
    // TapExpected is not used because it would tap the matching tile; an untouched scale of 1
    // means that no pop started.
    EXPECT_FLOAT_EQ(TileView(wrong).GetNode().scale.x, 1.0f);
    EXPECT_FALSE(Gain().ActiveSelf());
    EXPECT_TRUE(Play()._missEffect->ActiveSelf());
}

TEST_F(PlayFeedbackTest, TheLayerDropsOntoTheStackAndRestsWhereTheRulesPutIt) {
    PastIntro();
    BurgerStack& building = *Play()._nowStack;
    // The resting height has to be taken before the tap, since a match raises nowStackY() to where
    // the following layer goes.
    const float rest = building.nowStackY();
    TapExpected();
    engine::Node& layer = BuildingLayer(0);
    ASSERT_TRUE(layer.ActiveSelf());
    EXPECT_GT(layer.position.y, rest) << "still falling";
    EXPECT_TRUE(building._drop->IsDropping(layer));

    // Stops on the frame the layer reaches its rest, because the squash checked next only shows
    // from the landing on. The limit of 60 frames turns a layer that never lands into a failed
    // check instead of an endless loop.
    for (int frame = 0; frame < 60 && layer.position.y > rest; ++frame) H().StepFrames(1);
    EXPECT_FLOAT_EQ(layer.position.y, rest) << "landed";
    EXPECT_GT(layer.scale.x, 1.0f) << "squashed wide";
    EXPECT_LT(layer.scale.y, 1.0f);

    H().StepSeconds(LayerDrop::SQUASH_SECONDS);
    EXPECT_FALSE(building._drop->IsDropping());
    EXPECT_FLOAT_EQ(layer.position.y, rest);
    EXPECT_EQ(layer.scale, (engine::Vec2{1.0f, 1.0f}));
}

TEST_F(PlayFeedbackTest, AQuickSecondTapLandsTheFirstLayerAtOnce) {
    PastIntro();
    BurgerStack& building = *Play()._nowStack;
    const float first = building.nowStackY();
    TapExpected();
    // The first match has already raised the stack, so this is the resting height of the second
    // layer, not of the first.
    const float second = building.nowStackY();
    TapExpected();  // a frame after the first: it is still in the air
    EXPECT_FLOAT_EQ(BuildingLayer(0).position.y, first);
    // A full scale shows that the interrupted layer skips its squash as well as the rest of its
    // fall.
    EXPECT_EQ(BuildingLayer(0).scale, (engine::Vec2{1.0f, 1.0f}));
    EXPECT_TRUE(building._drop->IsDropping(BuildingLayer(1)));
    H().StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(BuildingLayer(1).position.y, second);
}

TEST_F(PlayFeedbackTest, ANewBurgerLandsALayerStillFalling) {
    PastIntro();
    TapExpected();
    BurgerStack& building = *Play()._nowStack;
    // Called directly while the first layer is in the air, with no frame stepped in between, so
    // the drop has to be ended by Initialize itself and not by a later update.
    building.Initialize(false, Model().burger());
    EXPECT_FALSE(building._drop->IsDropping());
    EXPECT_EQ(BuildingLayer(0).scale, (engine::Vec2{1.0f, 1.0f}));
}

}  // namespace
}  // namespace bunstack::play_test
