// The burger under construction in the editor: bun alternation, the layer
// counter and its max notice, the scroll of a tall burger and dragging it.

#include "custom/make_burger_stack.hpp"

#include "editor_fixture.hpp"
#include "engine/ui/sprite.hpp"

#include <string>
#include <vector>

namespace bunstack::editor_test {
namespace {

using FT = FOOD_TYPE;

// The types in `picked` go to StackUp in order and `stacked` is what the layers must then hold.
// Only the type is compared, so the ingredient index stays at 0 throughout.
struct BunCase {
    const char* name;
    std::vector<FT> picked;
    std::vector<FT> stacked;
};

class BunAlternation : public EditorTest, public ::testing::WithParamInterface<BunCase> {};

TEST_P(BunAlternation, BunsAlternateWhicheverHalfWasPicked) {
    for (FT type : GetParam().picked) Stack().StackUp(type, 0);
    std::vector<FT> stacked;
    for (const BurgerInfo& layer : Layers()) stacked.push_back(layer.type);
    EXPECT_EQ(stacked, GetParam().stacked);
}

// A bun gets its half from how many buns came before it, and fillings do not count. In
// FillingsBetween the second Bottom picked is the second bun and turns into a Top, and the Top
// picked last is the third bun and turns into a Bottom.
INSTANTIATE_TEST_SUITE_P(
    Picks, BunAlternation,
    ::testing::Values(BunCase{"TopFirst", {FT::Top}, {FT::Bottom}},
                      BunCase{"BottomTwice", {FT::Bottom, FT::Bottom}, {FT::Bottom, FT::Top}},
                      BunCase{
                          "ThirdIsBottom", {FT::Top, FT::Top, FT::Top}, {FT::Bottom, FT::Top, FT::Bottom}},
                      BunCase{"FillingsBetween",
                              {FT::Bottom, FT::Meat, FT::Cheese, FT::Bottom, FT::Sauce, FT::Top},
                              {FT::Bottom, FT::Meat, FT::Cheese, FT::Top, FT::Sauce, FT::Bottom}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, UndoHidesTheLayerButKeepsTheBunAlternation) {
    Stack().StackUp(FT::Bottom, 2);
    // The node is held across the Undo so that the same picture can be seen to go dark: the layer
    // is hidden and its slot stays in `_stack` for the next layer.
    engine::Node& first = Stack()._stack[0]->GetNode();
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_EQ(Stack()._stack[0]->SpriteName(), "Hamburger_Bottom_2_Stack");

    Stack().Undo();
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(Stack().nowStackIndex(), 0);
    EXPECT_EQ(Stack().nowSumPixelCount(), 0);

    Stack().StackUp(FT::Bottom, 2);  // the bottom bun was used up by the undone layer
    // The half changes to Top while the picked index 2 is kept, and slot 0 is used again with a
    // new sprite.
    EXPECT_EQ(Layers(), (std::vector<BurgerInfo>{{FT::Top, 2}}));
    EXPECT_EQ(Stack()._stack[0]->SpriteName(), "Hamburger_Top_2_Stack");

    // This first Undo removes the top bun, so the second one meets an empty stack.
    Stack().Undo();
    Stack().Undo();  // nothing left: nothing happens
    EXPECT_EQ(Stack().nowStackIndex(), 0);
}

TEST_F(EditorTest, LayersStandOnEachOtherByTheirRowsAndDrawOverTheOnesBelow) {
    const float start = Stack().nowStackY();
    EXPECT_NEAR(start, -130.39f, 0.01f);
    Stack().StackUp(FT::Bottom, 0);
    Stack().StackUp(FT::Cheese, 1);
    Stack().StackUp(FT::Meat, 3);
    // A bottom bun takes 3 rows, cheese 2 and meat 3, which makes 8.
    EXPECT_EQ(Stack().nowSumPixelCount(), 3 + 2 + 3);
    const float row = MakeBurgerStack::COLUMN.ONE_PIXEL_SIZE;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Stack()._stack[static_cast<std::size_t>(k)]->depth, k);
    // A layer starts where the rows beneath it end: the cheese after 3 rows, the meat after 3 + 2
    // = 5. A layer's own rows only raise the one that follows.
    EXPECT_NEAR(Stack()._stack[1]->GetNode().position.y, start + 3 * row, 0.01f);
    EXPECT_NEAR(Stack()._stack[2]->GetNode().position.y, start + 5 * row, 0.01f);
    EXPECT_NEAR(Stack()._effect->position.y, start + 5 * row, 0.01f);  // the flash marks the new layer
    EXPECT_TRUE(Stack()._effect->ActiveSelf());
}

TEST_F(EditorTest, TheCounterCountsDownToTheBestScoreAndTheNoticeCoversTheTiles) {
    // The counts below all start from this score: 20 less 19 layers leaves 1, and the twentieth
    // layer brings up the notice.
    ASSERT_EQ(User().bestScore(), 20);
    EXPECT_EQ(CountText(), "20");
    EXPECT_FALSE(H().Node(kNotice).ActiveSelf());

    for (int k = 0; k < 19; ++k) Stack().StackUp(FT::Meat, 0);
    EXPECT_EQ(CountText(), "1");
    EXPECT_FALSE(H().Node(kNotice).ActiveSelf());

    Stack().StackUp(FT::Meat, 0);
    EXPECT_EQ(CountText(), "0");
    ASSERT_TRUE(H().Node(kNotice).ActiveSelf());
    H().Tap(TilePath(0));  // lands on the notice, not on the tile
    EXPECT_FALSE(H().Node(kPicker).ActiveSelf());

    // The undo button must stay within reach while the notice is up, since undoing a layer is what
    // takes the notice away.
    H().Tap(kUndo);
    EXPECT_EQ(CountText(), "1");
    EXPECT_FALSE(H().Node(kNotice).ActiveSelf());
}

TEST_F(EditorTest, AClearedGameAllowsEveryOneOfItsLayersAndMakeTakesThemAll) {
    User().SetBestScore(HardData::maxScore);
    // The score has just been raised, so the stack is set up again to count down from the new
    // limit.
    Stack().Initialize();
    ASSERT_EQ(CountText(), std::to_string(HardData::maxScore));
    // The index runs round the met ingredients, and the first layer gets index 0. That makes slot
    // 0 recognisable later, when its sprite name shows whether a later layer has overwritten it.
    for (int k = 0; k < HardData::maxScore; ++k) Stack().StackUp(FT::Meat, k % kMet);

    EXPECT_EQ(Stack().nowStackIndex(), HardData::maxScore);
    EXPECT_EQ(CountText(), "0");
    EXPECT_TRUE(H().Node(kNotice).ActiveSelf());
    // The first layer keeps its picture: nothing went round onto it.
    EXPECT_EQ(Stack()._stack.front()->SpriteName(), "Hamburger_Meat_0_Stack");
    EXPECT_TRUE(Stack()._stack.front()->GetNode().ActiveSelf());
    EXPECT_TRUE(Stack()._stack[HardData::maxScore - 1]->GetNode().ActiveSelf());

    // One more than the editor holds changes nothing.
    Stack().StackUp(FT::Cheese, 1);
    // A full stack ignores the cheese: the count stays and slot 0 still shows the first patty.
    EXPECT_EQ(Stack().nowStackIndex(), HardData::maxScore);
    EXPECT_EQ(Stack()._stack.front()->SpriteName(), "Hamburger_Meat_0_Stack");

    H().Tap(kMake);
    EXPECT_EQ(Flow().NowMenu(), SceneName::Play);
    EXPECT_EQ(Gm().burgerLength, HardData::maxScore);
}

struct ScrollCase {
    const char* name;
    FT filling;
    int layersThatFit;  // layers totalling 42 rows or fewer
};

class StackScrolling : public EditorTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(StackScrolling, TheViewScrollsPast42RowsAndNotBackOnUndo) {
    for (int k = 0; k < GetParam().layersThatFit; ++k) Stack().StackUp(GetParam().filling, 0);
    // The wait gives a scroll time to show itself, so a view still at 0 means that none was
    // started.
    H().StepSeconds(0.5f);
    EXPECT_LE(Stack().nowSumPixelCount(), MakeBurgerStack::COLUMN.MAX_PIXEL_VIEW);
    EXPECT_FLOAT_EQ(ViewY(), 0.0f);

    // One layer more makes 45 rows of patties or 44 of cheese, both past the 42 that fit.
    Stack().StackUp(GetParam().filling, 0);
    H().StepSeconds(0.5f);  // the scroll eases down
    EXPECT_NEAR(ViewY(), -kScrollStep, 0.01f);
    EXPECT_NEAR(Stack().realBurgerViewPosition().y, -kScrollStep, 0.01f);

    // Two layers less leaves 39 or 40 rows, which would fit the unscrolled view, yet the view
    // keeps its place.
    Stack().Undo();
    Stack().Undo();
    H().StepSeconds(0.5f);
    EXPECT_NEAR(ViewY(), -kScrollStep, 0.01f);

    // Climbing back past 42 rows does not scroll again until 16 more rows.
    Stack().StackUp(GetParam().filling, 0);
    // This is again 45 or 44 rows, above 42 but short of the 58 that the second scroll needs.
    Stack().StackUp(GetParam().filling, 0);
    H().StepSeconds(0.5f);
    EXPECT_NEAR(ViewY(), -kScrollStep, 0.01f);
}

// Both fillings land exactly on the limit, 14 x 3 = 42 and 21 x 2 = 42, which proves that 42 rows
// still fit and that rows are counted, not layers.
INSTANTIATE_TEST_SUITE_P(Fillings, StackScrolling,
                         ::testing::Values(ScrollCase{"Patties", FT::Meat, 14},
                                           ScrollCase{"Cheeses", FT::Cheese, 21}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, ATallBurgerScrollsOneStepPerSixteenRows) {
    std::vector<float> scrolls;
    for (int k = 0; k < 20; ++k) {
        Stack().StackUp(FT::Meat, 0);
        // The scroll must have settled before the view is read, or a place on the way would be
        // recorded as a step of its own.
        H().StepSeconds(0.4f);
        if (scrolls.empty() || ViewY() != scrolls.back()) scrolls.push_back(ViewY());
    }
    // 60 rows: the first scroll above 42 rows, the next above 58.
    ASSERT_EQ(scrolls.size(), 3U);
    // Entry 0 is the unscrolled view. The 15th patty makes 45 rows and causes the first scroll,
    // and the 20th makes 60 and causes the second, as 19 patties are only 57.
    EXPECT_NEAR(scrolls[1], -kScrollStep, 0.01f);
    EXPECT_NEAR(scrolls[2], -2.0f * kScrollStep, 0.01f);
}

TEST_F(EditorTest, DraggingMovesTheBurgerAtHalfSpeedUntilTheNextStacking) {
    Stack().StackUp(FT::Bottom, 0);
    H().Drag(kTouch, {0.0f, -100.0f});
    // Half of -100 is -50, and the drag of 400 then adds 200 to reach 150.
    EXPECT_NEAR(ViewY(), -50.0f, 0.01f);
    H().Drag(kTouch, {0.0f, 400.0f});  // no bound either way
    EXPECT_NEAR(ViewY(), 150.0f, 0.01f);
    EXPECT_FALSE(H().Node(kPicker).ActiveSelf());

    Stack().StackUp(FT::Meat, 0);
    // Stacking drops the dragged offset, and two layers are too few to scroll, so the view is back
    // at 0.
    EXPECT_FLOAT_EQ(ViewY(), 0.0f);
}

TEST_F(EditorTest, ADragOverAScrollingBurgerIsSnappedBackToTheScrolledPlace) {
    for (int k = 0; k < 15; ++k) Stack().StackUp(FT::Meat, 0);
    H().Drag(kTouch, {0.0f, 60.0f}, 4);  // while the scroll still runs
    H().StepSeconds(0.5f);
    // At half speed the drag of 60 is worth 30, so the view must rest clearly above the scrolled
    // place once the scroll is over.
    EXPECT_GT(ViewY(), -kScrollStep + 20.0f);

    Stack().Undo();
    // Undo leaves 42 rows, but the view snaps to the place already scrolled to, not to 0.
    EXPECT_NEAR(ViewY(), -kScrollStep, 0.01f);
}

}  // namespace
}  // namespace bunstack::editor_test
