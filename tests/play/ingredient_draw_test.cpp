/*
 * Checks how ingredients for burgers and decoys are drawn, with a scripted random source that also
 * records the range of each request. A category's count divided by four is its band size, and a
 * grade picks one of the four bands, so an index is grade * band size + a draw within the band.
 * The bread step fills both ends of a burger and the inside step the layers between. The order of
 * the draws is part of what is tested, because the queued numbers are used up in turn.
 */
#include "play/ingredient_draw.hpp"

#include "play/recording_random.hpp"
#include "play/tile.hpp"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace bunstack {
namespace {

using testing::RecordingRandom;
using Calls = std::vector<std::pair<int, int>>;

// Top, Bottom, Meat, Cheese, Vegetable, Sauce: fixed counts shaped like the game's (bands of 3 and 4).
constexpr FoodCounts kContent{12, 12, 16, 12, 16, 12};

TEST(IngredientDrawTest, GetGradeMapsEachDrawToItsBand) {
    // Takes both edges of each band: 31 is the last draw of band 0 and 30 the first of band 1,
    // then 8 and 7, then 3 and 2.
    const std::pair<int, int> cases[] = {
        {99, 0}, {31, 0}, {30, 1}, {8, 1}, {7, 2}, {3, 2}, {2, 3}, {1, 3}, {0, 3},
    };
    for (const auto& [r, band] : cases) {
        RecordingRandom random;
        random.Queue({r});
        IngredientDraw draw(random, kContent);
        EXPECT_EQ(draw.GetGrade(), band) << "r = " << r;
        EXPECT_EQ(random.calls, (Calls{{0, 100}}));
    }
}

TEST(IngredientDrawTest, GetGradeChancesOverEveryDraw) {
    std::array<int, IngredientDraw::GRADE_LENGTH> counts{};
    for (int r = 0; r < 100; ++r) {
        RecordingRandom random;
        random.Queue({r});
        ++counts[static_cast<std::size_t>(IngredientDraw(random, kContent).GetGrade())];
    }
    // Out of 100 draws, 31 to 99 give 69, 8 to 30 give 23, 3 to 7 give 5 and 0 to 2 give 3.
    EXPECT_EQ(counts, (std::array<int, 4>{69, 23, 5, 3}));
}

TEST(IngredientDrawTest, BunHalvesShareOneIndexFromTheTopBands) {
    // Top has 12 buns: bands of 3. Grade 2 (r = 5), third of the band.
    RecordingRandom random;
    random.Queue({5, 2});
    // Bottom has 40 ingredients, so its own bands would hold 10. The index must still come from
    // Top's 12 / 4 = 3, giving 2 * 3 + 2 = 8 for both halves.
    IngredientDraw draw(random, {12, 40, 16, 12, 16, 12});
    std::vector<BurgerInfo> burger(4);
    draw.MakeBurger_Bread(burger);
    EXPECT_EQ(burger.front(), (BurgerInfo{FOOD_TYPE::Bottom, 8}));
    EXPECT_EQ(burger.back(), (BurgerInfo{FOOD_TYPE::Top, 8}));
    EXPECT_EQ(random.calls, (Calls{{0, 100}, {0, 3}}));
}

TEST(IngredientDrawTest, FillingsDrawCategoryGradeAndIndexInTurn) {
    RecordingRandom random;
    // Layer 1: Meat, band 1 (r 20), index 4 + 1. Layer 2: Sauce, band 3 (r 0), 9 + 2.
    random.Queue({2, 20, 1, 5, 0, 2});
    IngredientDraw draw(random, kContent);
    // The ends start as a recognisable layer, to show that drawing the fillings leaves them alone.
    std::vector<BurgerInfo> burger(4, BurgerInfo{FOOD_TYPE::Top, 7});
    draw.MakeBurger_Inside(burger);
    EXPECT_EQ(burger[0], (BurgerInfo{FOOD_TYPE::Top, 7}));
    EXPECT_EQ(burger[1], (BurgerInfo{FOOD_TYPE::Meat, 5}));
    EXPECT_EQ(burger[2], (BurgerInfo{FOOD_TYPE::Sauce, 11}));
    EXPECT_EQ(burger[3], (BurgerInfo{FOOD_TYPE::Top, 7}));
    // The upper bound is exclusive: {2, 6} allows categories 2 to 5, which leaves out both bun
    // halves. The last range of each three is the band size, 16 / 4 for Meat and 12 / 4 for Sauce.
    EXPECT_EQ(random.calls, (Calls{{2, 6}, {0, 100}, {0, 4}, {2, 6}, {0, 100}, {0, 3}}));
}

TEST(IngredientDrawTest, ShortBurgersHaveNoFillingsToDraw) {
    RecordingRandom random;
    IngredientDraw draw(random, kContent);
    // Two layers are both ends, so nothing lies between them and no number may be used up.
    std::vector<BurgerInfo> two(2);
    draw.MakeBurger_Inside(two);
    EXPECT_TRUE(random.calls.empty());
}

TEST(IngredientDrawTest, CategoryWithFewerThanFourIngredientsAlwaysGivesIndexZero) {
    RecordingRandom random;
    IngredientDraw draw(random, {3, 3, 16, 12, 16, 12});
    for (int r : {99, 20, 5, 0}) {
        // 3 / 4 rounds down to a band size of 0, so any grade times 0 gives index 0; both numbers
        // are still drawn.
        random.Queue({r, 0});
        std::vector<BurgerInfo> burger(3);
        draw.MakeBurger_Bread(burger);
        EXPECT_EQ(burger.front(), (BurgerInfo{FOOD_TYPE::Bottom, 0})) << "r = " << r;
    }
}

TEST(IngredientDrawTest, DecoyIsRedrawnWhileItMatchesATestedLayer) {
    RecordingRandom random;
    // Bottom 1 matches the tested Top 1; Meat 2 is tested itself; Cheese 0 passes.
    random.Queue({1, 1, 2, 2, 3, 0});
    IngredientDraw draw(random, kContent);
    const std::vector<BurgerInfo> tested{{FOOD_TYPE::Top, 1}, {FOOD_TYPE::Meat, 2}};
    EXPECT_EQ(draw.DrawDecoy(tested), (BurgerInfo{FOOD_TYPE::Cheese, 0}));
    // A decoy takes a category from all six and an index within the first band, with no grade
    // draw. Three pairs of requests mean two rejected tries and one accepted.
    EXPECT_EQ(random.calls, (Calls{{0, 6}, {0, 3}, {0, 6}, {0, 4}, {0, 6}, {0, 3}}));
}

TEST(IngredientDrawTest, DecoysNeverMatchTheirRangeAndStayInBandZero) {
    RecordingRandom random(7);
    IngredientDraw draw(random, kContent);
    for (int round = 0; round < 300; ++round) {
        // A crowded range: every band-0 filling but one, and bun 0.
        std::vector<BurgerInfo> tested{{FOOD_TYPE::Bottom, 0}, {FOOD_TYPE::Top, 0}};
        for (const FOOD_TYPE type :
             {FOOD_TYPE::Meat, FOOD_TYPE::Cheese, FOOD_TYPE::Vegetable, FOOD_TYPE::Sauce}) {
            for (int i = 0; i < draw.BandSize(type); ++i) tested.emplace_back(type, i);
        }
        // Skips the two buns at the front and removes one of the first twelve fillings, a
        // different one each round, so the only candidates left are that filling and the other
        // buns.
        tested.erase(tested.begin() + 2 + round % 12);
        const auto decoy = draw.DrawDecoy(tested);
        ASSERT_TRUE(decoy.has_value());
        EXPECT_LT(decoy->index, draw.BandSize(decoy->type));
        // Uses the game's own matching rule, under which a Top and a Bottom of the same index
        // count as equal.
        for (const BurgerInfo& layer : tested) EXPECT_FALSE(Tile::Matches(*decoy, layer));
    }
}

TEST(IngredientDrawTest, DecoyGivesUpOnlyWhenNoCandidateIsLeft) {
    // With empty bands every category offers only index 0.
    RecordingRandom random;
    IngredientDraw draw(random, {0, 0, 0, 0, 0, 0});
    // Top 0 also rules out Bottom 0, so four layers block five of the six candidates and only
    // Sauce 0 remains.
    std::vector<BurgerInfo> tested{
        {FOOD_TYPE::Top, 0}, {FOOD_TYPE::Meat, 0}, {FOOD_TYPE::Cheese, 0}, {FOOD_TYPE::Vegetable, 0}};
    EXPECT_EQ(draw.DrawDecoy(tested), (BurgerInfo{FOOD_TYPE::Sauce, 0}));
    tested.emplace_back(FOOD_TYPE::Sauce, 0);
    // With no candidate left the answer is empty; redrawing until something fits would not end.
    EXPECT_EQ(draw.DrawDecoy(tested), std::nullopt);
}

TEST(IngredientDrawTest, NegativeCountIsRefused) {
    RecordingRandom random;
    // The count is checked in the constructor, so a bad one fails before anything is drawn.
    EXPECT_THROW(IngredientDraw(random, {12, 12, -1, 12, 16, 12}), std::invalid_argument);
}

}  // namespace
}  // namespace bunstack
