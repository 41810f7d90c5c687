// The play screen's layout held to what a hand needs: tiles about 150
// units across a board of about 90 % of the width, clear of the advert
// banner with the tutorial hand in sight, stack frames that show the whole
// burger they hold and no more than it needs, the mark on the order's next
// layer, and the burger number a space apart from its word.

#include "engine/localization_language.hpp"
#include "engine/node.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_builders.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "play/burger_stack.hpp"
#include "play/scene/play_scene_fixture.hpp"
#include "play/stack_panel.hpp"

#include <algorithm>
#include <vector>

namespace bunstack::play_test {
namespace {

using F = FOOD_TYPE;

bool Inside(const engine::Rect& inner, const engine::Rect& outer, float slack = 0.01f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.w <= outer.x + outer.w + slack && inner.y + inner.h <= outer.y + outer.h + slack;
}

class PlayLayoutTest : public PlaySceneTest {
protected:
    BurgerStack& Order() { return *Play()._completeStack; }
    StackPanel& OrderPanel() { return *H().Node("Play/PlayRoot/View/Order").GetComponent<StackPanel>(); }

    // The order's window on the canvas: its clip, where its node stands.
    engine::Rect OrderWindow() {
        const engine::Panel& window = *OrderPanel()._window;
        const engine::Vec2 at = window.GetNode().WorldPosition();
        const engine::Rect clip = *window.clip;
        return {clip.x + at.x, clip.y + at.y, clip.w, clip.h};
    }
    std::vector<engine::Rect> ShownLayers() {
        std::vector<engine::Rect> rects;
        for (const auto& slot : Order()._stack)
            if (slot->GetNode().ActiveSelf()) rects.push_back(slot->WorldBounds());
        return rects;
    }
};

TEST_F(PlayLayoutTest, TheBoardFillsTheHandAndTheNextTileIsLarger) {
    float left = engine::kCanvasSize.x;
    float right = -engine::kCanvasSize.x;
    for (const auto& tile : Play()._tiles) {
        const engine::Rect frame = tile->_frame->WorldBounds();
        EXPECT_NEAR(frame.w, 150.0f, 5.0f) << tile->GetNode().Name();
        EXPECT_NEAR(frame.h, 150.0f, 5.0f) << tile->GetNode().Name();
        left = std::min(left, frame.x);
        right = std::max(right, frame.x + frame.w);
    }
    EXPECT_NEAR((right - left) / engine::kCanvasSize.x, 0.9f, 0.02f);
    EXPECT_NEAR(left + right, 0.0f, 0.5f) << "the board is centred";
    // The rules' 100-unit spacing, in the board's own units.
    EXPECT_FLOAT_EQ(TileView(1).GetNode().position.x - TileView(0).GetNode().position.x, 100.0f);
    EXPECT_FLOAT_EQ(TileView(0).GetNode().position.y - TileView(4).GetNode().position.y, 100.0f);
    EXPECT_GT(Play()._matchTile->_frame->WorldBounds().w, TileView(0)._frame->WorldBounds().w);
}

TEST_F(PlayLayoutTest, TheLowestRowAndTheTutorialHandStayClearOfTheAdvertBanner) {
    // The advert banner takes the bottom 100 units of the canvas; a tap
    // meant for a tile must not slip onto it.
    const float bannerTop = -engine::kCanvasSize.y * 0.5f + 100.0f;
    float lowestCentre = engine::kCanvasSize.y;
    for (const auto& tile : Play()._tiles) {
        const engine::Rect frame = tile->_frame->WorldBounds();
        EXPECT_GE(frame.y, bannerTop + 24.0f) << tile->GetNode().Name();
        lowestCentre = std::min(lowestCentre, tile->GetNode().WorldPosition().y);
    }

    // The hand is placed on its tile the same way wherever the tile is: its
    // reach below the tile's middle, over a whole bob, holds for the lowest row.
    PastIntro();
    const engine::Node& hand = Play()._tutoHand->GetNode();
    ASSERT_TRUE(hand.ActiveInHierarchy());
    const UI_Tile& target = TileView(Model().matchTileIndex());
    const engine::Rect targetFrame = target._frame->WorldBounds();
    const float targetCentre = target.GetNode().WorldPosition().y;
    float reach = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        const engine::Rect glove = hand.GetComponent<engine::Sprite>()->WorldBounds();
        const engine::Vec2 tip = hand.WorldPosition();  // the picture's pivot
        EXPECT_TRUE(targetFrame.Contains({tip.x, tip.y})) << "the fingertip is on the tile to tap";
        EXPECT_LE(glove.x + glove.w, engine::kCanvasSize.x * 0.5f) << "on the canvas";
        reach = std::max(reach, targetCentre - glove.y);
        H().StepFrames(1);
    }
    EXPECT_GE(lowestCentre - reach, bannerTop) << "over a tile of the lowest row the hand shows whole";
}

TEST_F(PlayLayoutTest, TheOrderFrameShowsAWholeBurgerAndGrowsWithIt) {
    struct Case {
        const char* what;
        std::vector<BurgerInfo> order;
    };
    // The tallest top bun on a burger that just fits (29 rows), and the
    // first burger of a game.
    std::vector<BurgerInfo> fits{{F::Bottom, 11}, {F::Sauce, 0}};
    for (int k = 0; k < 7; ++k) fits.push_back({F::Meat, 3});
    fits.push_back({F::Top, 11});
    const Case cases[] = {{"3 layers", {{F::Bottom, 0}, {F::Meat, 0}, {F::Top, 0}}}, {"29 rows", fits}};
    float lastHeight = 0.0f;
    for (const Case& c : cases) {
        Order().Initialize(true, c.order);
        const std::vector<engine::Rect> layers = ShownLayers();
        ASSERT_EQ(layers.size(), c.order.size()) << c.what;
        const engine::Rect window = OrderWindow();
        for (const engine::Rect& layer : layers) EXPECT_TRUE(Inside(layer, window)) << c.what;
        EXPECT_TRUE(Inside(window, OrderPanel()._frame->WorldBounds())) << c.what;
        EXPECT_GT(OrderPanel().FrameHeight(), lastHeight) << c.what;
        lastHeight = OrderPanel().FrameHeight();
    }
    // A short burger takes little more than its own height.
    Order().Initialize(true, cases[0].order);
    const std::vector<engine::Rect> layers = ShownLayers();
    const float top = layers.back().y + layers.back().h;
    EXPECT_LT(OrderWindow().h, (top - layers.front().y) * 1.6f);
}

TEST_F(PlayLayoutTest, TheOrderMarksTheLayerThatComesNext) {
    PastIntro();
    const engine::Sprite& mark = *Order()._nextMark;
    for (int layer = 0; layer < Play().burgerLength(); ++layer) {
        ASSERT_TRUE(mark.GetNode().ActiveInHierarchy()) << "layer " << layer;
        const engine::Rect picture = Order()._stack[static_cast<std::size_t>(layer)]->WorldBounds();
        EXPECT_TRUE(Inside(picture, mark.WorldBounds())) << "layer " << layer;
        TapExpected();
    }
    EXPECT_FALSE(mark.GetNode().ActiveSelf()) << "the burger is done";
}

// The burger word and its number in each language, as the intro lays them
// out: a full-width last character fills its cell, so the gap must be laid.
class BurgerNumberTest : public PlaySceneTest, public ::testing::WithParamInterface<engine::Language> {
protected:
    BurgerNumberTest() { settings.language = GetParam(); }
};

TEST_P(BurgerNumberTest, TheNumberStandsASpaceApartFromItsWord) {
    PastIntro();
    const engine::Rect word = Play()._stage->WorldBounds();
    const engine::Rect number = Play()._stageCount->WorldBounds();
    EXPECT_GE(number.x - (word.x + word.w), 12.0f) << Play()._stage->Text() << Play()._stageCount->Text();
    EXPECT_NEAR(word.x + number.x + number.w, 0.0f, 1.0f) << "the line is centred";
}

INSTANTIATE_TEST_SUITE_P(Languages, BurgerNumberTest, ::testing::ValuesIn(engine::kLanguages),
                         [](const auto& info) { return std::string(engine::LanguageName(info.param)); });

}  // namespace
}  // namespace bunstack::play_test
