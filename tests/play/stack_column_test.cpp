// The arithmetic the three burger columns share: how a burger is fitted,
// when a growing column scrolls, by how much, and the ring of pictures.

#include "play/stack_column.hpp"

#include "custom/make_burger_stack.hpp"
#include "play/burger_stack.hpp"
#include "results/scene_make_complete.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bunstack {
namespace {

using F = FOOD_TYPE;

constexpr StackColumnSize kPlay = BurgerStack::COLUMN;
constexpr StackColumnSize kShowcase = Scene_MakeComplete::COLUMN;
constexpr StackColumnSize kEditor = MakeBurgerStack::COLUMN;

// Bun, `fillings` of one kind, top bun.
std::vector<BurgerInfo> Burger(F filling, int fillings) {
    std::vector<BurgerInfo> burger{{F::Bottom, 0}};
    for (int k = 0; k < fillings; ++k) burger.push_back({filling, 0});
    burger.push_back({F::Top, 0});
    return burger;
}

// The burger with one more layer over its bottom bun.
std::vector<BurgerInfo> With(F filling, std::vector<BurgerInfo> burger) {
    burger.insert(burger.begin() + 1, BurgerInfo{filling, 0});
    return burger;
}

struct FitCase {
    const char* name;
    StackColumnSize size;
    std::vector<BurgerInfo> burger;
    int rows;
    int budget;
    float firstY;
    int layers;
};

class StackColumnFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(StackColumnFit, CentresABurgerThatFitsAndLaysATallOneOutForItsRealHeight) {
    const FitCase& c = GetParam();
    const StackColumn::Fit fit = StackColumn(c.size).FitBurger(c.burger);
    EXPECT_EQ(fit.rows, c.rows);
    EXPECT_EQ(fit.budget, c.budget);
    EXPECT_NEAR(fit.firstY, c.firstY, 1e-3f);
    EXPECT_EQ(fit.layers, c.layers);
}

INSTANTIATE_TEST_SUITE_P(
    Burgers, StackColumnFit,
    ::testing::Values(
        // 3 + 3 + 3 rows and the margin: centred, every layer placed.
        FitCase{"PlayShort", kPlay, Burger(F::Meat, 1), 14, 14, -13.41f, 3},
        // 29 rows fit (34 with the margin); 30 are laid out for 38 rows,
        // and layers are placed up to 50 rows ahead.
        FitCase{"PlayFitsAt34", kPlay, With(F::Sauce, Burger(F::Meat, 7)), 34, 34, -58.11f, 10},
        FitCase{"PlayTall", kPlay, Burger(F::Meat, 8), 38, 50, -67.05f, 10},
        FitCase{"PlayVeryTall", kPlay, Burger(F::Meat, 40), 38, 50, -67.05f, 17},
        FitCase{"ShowcaseShort", kShowcase, Burger(F::Sauce, 2), 15, 15, 31.48f - 7.87f * 7.5f, 4},
        FitCase{"ShowcaseTall", kShowcase, Burger(F::Meat, 40), 76, 101, -267.58f, 34},
        FitCase{"Empty", kPlay, {}, 5, 5, 17.88f - 4.47f * 2.5f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StackColumnTest, TheEditorStartsItsEmptyColumnWhereFortyTwoRowsWouldBeCentred) {
    StackColumn column(kEditor);
    column.Start(column.FirstY(kEditor.MAX_PIXEL_VIEW));
    EXPECT_NEAR(column.StackY(), -130.39f, 0.01f);
    column.Stack(2);  // a sauce
    column.Stack(3);  // a patty
    EXPECT_NEAR(column.StackY(), -130.39f + 5 * 7.67f, 0.01f);
    EXPECT_EQ(column.SumPixelCount(), 5);
    column.Unstack(3);
    EXPECT_NEAR(column.StackY(), -130.39f + 2 * 7.67f, 0.01f);
}

struct ScrollCase {
    const char* name;
    StackColumnSize size;
    int rowsPerLayer;
    std::vector<int> scrollsAfter;  // layer counts whose stacking scrolls
    float step;                     // units per scroll
};

class StackColumnScroll : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(StackColumnScroll, ScrollsOneStepOncePastTheViewAndEveryStepAfter) {
    const ScrollCase& c = GetParam();
    StackColumn column(c.size);
    column.Start(0.0f);
    std::vector<int> scrolls;
    for (int layers = 1; layers <= c.scrollsAfter.back() + 2; ++layers) {
        column.Stack(c.rowsPerLayer);
        if (column.Scroll()) scrolls.push_back(layers);
        EXPECT_NEAR(column.TargetY(), -c.step * static_cast<float>(scrolls.size()), 0.01f);
    }
    EXPECT_EQ(scrolls, c.scrollsAfter);
}

INSTANTIATE_TEST_SUITE_P(Columns, StackColumnScroll,
                         ::testing::Values(
                             // Past 34 rows, then 46, 58 ...; 12 rows of 4.47 units a step.
                             ScrollCase{"PlayPatties", kPlay, 3, {12, 16, 20}, 53.64f},
                             ScrollCase{"PlayCheeses", kPlay, 2, {18, 24, 30}, 53.64f},
                             // Past 69 rows, then every 15; 118.05 units a step.
                             ScrollCase{"ShowcasePatties", kShowcase, 3, {24, 29, 34}, 118.05f},
                             // Past 42 rows, then 58, 74; 122.72 units a step.
                             ScrollCase{"EditorPatties", kEditor, 3, {15, 20, 25}, 122.72f},
                             ScrollCase{"EditorCheeses", kEditor, 2, {22, 30, 38}, 122.72f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StackColumnTest, AScrollIsNeverTakenBackAndComesOneStepPerCall) {
    StackColumn column(kEditor);
    column.Start(0.0f);
    column.Stack(45);
    EXPECT_TRUE(column.Scroll());
    EXPECT_FALSE(column.Scroll());  // 45 rows are only three past the last scroll at 42
    column.Unstack(10);
    EXPECT_FALSE(column.Scroll());
    EXPECT_NEAR(column.TargetY(), -122.72f, 0.01f);
    column.Stack(10 + 16);  // 61 rows: past 58
    EXPECT_TRUE(column.Scroll());
    EXPECT_NEAR(column.TargetY(), -2 * 122.72f, 0.01f);
    EXPECT_EQ(column.PreviousMovePixelCount(), 58);

    column.Start(0.0f);  // a new burger starts at rest
    EXPECT_EQ(column.TargetY(), 0.0f);
    EXPECT_EQ(column.PreviousMovePixelCount(), 26);
}

TEST(StackColumnTest, AScrollPlacesLayersWhileTheRowsUnderThemStayBelowOneStep) {
    const StackColumn column(kPlay);
    const std::vector<BurgerInfo> burger = Burger(F::Cheese, 20);  // 22 layers
    struct Case {
        int next;
        int layers;
    };
    // Bun (3) + 5 cheeses (10) = 13 rows reach the 12-row step: six layers.
    const Case cases[] = {{1, 6}, {2, 6}, {19, 3}, {21, 1}, {22, 0}, {0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(column.LayersOnScroll(burger, c.next), c.layers) << "from layer " << c.next;
}

TEST(StackColumnTest, RingSlotsGoRoundBothWays) {
    struct Case {
        int slot;
        int ring;
        int next;
        int previous;
    };
    const Case cases[] = {{0, 40, 1, 39}, {39, 40, 0, 38}, {5, 6, 0, 4}, {0, 1, 0, 0}, {3, 0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(StackColumn::NextSlot(c.slot, c.ring), c.next) << c.slot << " of " << c.ring;
        EXPECT_EQ(StackColumn::PreviousSlot(c.slot, c.ring), c.previous) << c.slot << " of " << c.ring;
    }
}

}  // namespace
}  // namespace bunstack
