#include "play/burger_stack.hpp"

#include "engine/node.hpp"
#include "engine/ui/sprite.hpp"
#include "play/scene/play_scene_fixture.hpp"

#include <vector>

namespace bunstack::play_test {
namespace {

using F = FOOD_TYPE;

// The play scene's complete view, laid out again for orders of our choosing.
class BurgerStackTest : public PlaySceneTest {
protected:
    BurgerStack& Stack() { return *Play()._completeStack; }
    BurgerStack& Building() { return *Play()._nowStack; }

    // Bun, then `fillings` of one kind, then the top bun.
    static std::vector<BurgerInfo> Order(F filling, int fillings) {
        std::vector<BurgerInfo> order{{F::Bottom, 0}};
        for (int k = 0; k < fillings; ++k) order.push_back({filling, 0});
        order.push_back({F::Top, 0});
        return order;
    }

    std::vector<float> ShownYs(BurgerStack& stack) {
        std::vector<float> ys;
        for (const auto& slot : stack._stack)
            if (slot->GetNode().ActiveSelf()) ys.push_back(slot->GetNode().position.y);
        return ys;
    }
};

TEST_F(BurgerStackTest, AShortBurgerIsCentredWholeAndNeverScrolls) {
    const auto order = Order(F::Meat, 1);
    Stack().Initialize(true, order);
    const std::vector<float> ys = ShownYs(Stack());
    ASSERT_EQ(ys.size(), 3u);
    EXPECT_NEAR(ys[0], -13.41f, 1e-3f);
    EXPECT_NEAR(ys[1], 0.0f, 1e-3f);
    EXPECT_NEAR(ys[2], 13.41f, 1e-3f);
    for (int k = 0; k < 3; ++k) {
        Stack().StackUp(order, k);
        Stack().MoveBurgerView(order);
    }
    EXPECT_EQ(Stack().TargetY(), 0.0f);
}

TEST_F(BurgerStackTest, ABurgerFitsUpToThirtyFourRowsWithItsMargin) {
    struct Case {
        std::vector<BurgerInfo> order;
        float firstY;
    };
    // 3 + 8 x 3 + 2 = 29 rows fits; one sauce row more (30) is laid out as tall.
    std::vector<BurgerInfo> fits = Order(F::Meat, 7);
    fits.insert(fits.begin() + 1, BurgerInfo{F::Sauce, 0});
    std::vector<BurgerInfo> tall = Order(F::Meat, 8);
    const Case cases[] = {
        {fits, BurgerStack::COLUMN.FOR_CENTER_PIVOT - BurgerStack::COLUMN.ONE_PIXEL_SIZE * 34 * 0.5f},
        {tall, -67.05f}};
    for (const Case& c : cases) {
        Stack().Initialize(true, c.order);
        EXPECT_NEAR(ShownYs(Stack()).front(), c.firstY, 1e-3f) << c.order.size() << " layers";
        EXPECT_NEAR(Stack().nowStackY(), c.firstY, 1e-3f);
    }
}

TEST_F(BurgerStackTest, TheBuildingViewRevealsLayersAsTheyAreMatched) {
    const auto order = Order(F::Sauce, 2);
    Building().Initialize(false, order);
    EXPECT_TRUE(ShownYs(Building()).empty());
    const float start = Building().nowStackY();
    Building().StackUp(order, 0);
    EXPECT_EQ(ShownYs(Building()).size(), 1u);
    EXPECT_NEAR(Building().nowStackY(), start + 13.41f, 1e-3f);
    Building().StackUp(order, 1);  // a sauce is two rows
    EXPECT_NEAR(Building().nowStackY(), start + 13.41f + 8.94f, 1e-3f);
    EXPECT_TRUE(Building()._effect->ActiveSelf());
}

TEST_F(BurgerStackTest, ATallBurgerScrollsOneStepOncePastThirtyFourRowsAndPlacesMoreOnTop) {
    const auto order = Order(F::Meat, 30);  // 96 rows
    Stack().Initialize(true, order);
    const int placed = Stack().nowBurgerViewIndex();
    EXPECT_LT(placed, static_cast<int>(order.size()));
    int k = 0;
    // Eleven layers of three rows: 33 rows, no scroll yet.
    for (; k < 11; ++k) {
        Stack().StackUp(order, k);
        Stack().MoveBurgerView(order);
    }
    EXPECT_EQ(Stack().TargetY(), 0.0f);
    Stack().StackUp(order, k++);  // 36 rows
    Stack().MoveBurgerView(order);
    EXPECT_NEAR(Stack().TargetY(), -53.64f, 1e-3f);
    EXPECT_EQ(Stack().nowBurgerViewIndex(), placed + 4);  // 12 more rows of meat on top
    Stack().MoveBurgerView(order);                        // one step per advance at most
    EXPECT_NEAR(Stack().TargetY(), -53.64f, 1e-3f);
    // The scroll tween carries the container down.
    H().StepSeconds(0.5f);
    EXPECT_NEAR(Stack()._burger->position.y, -53.64f, 1e-3f);
}

}  // namespace
}  // namespace bunstack::play_test
