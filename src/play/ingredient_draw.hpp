#pragma once

#include "core/burger_info.hpp"
#include "core/food_type.hpp"
#include "core/ingredient_catalogue.hpp"

#include <array>
#include <optional>
#include <span>

namespace engine {
class Random;
}

namespace bunstack {

// Number of ingredients of each category, indexed by FOOD_TYPE.
using FoodCounts = std::array<int, FOOD_TYPE_COUNT>;

// Every random ingredient of a match: the bun and fillings of an order and
// the decoys on spare tiles. The indexes of a category are split into
// GRADE_LENGTH equal bands; fancier bands are drawn less often.
class IngredientDraw {
public:
    static constexpr int GRADE_LENGTH = INGREDIENT_GRADES;
    using GradeWeights = std::array<int, GRADE_LENGTH>;
    // Percent per band.
    static constexpr GradeWeights DEFAULT_GRADE{70, 23, 5, 2};

    // Throws std::invalid_argument when a count is negative.
    IngredientDraw(engine::Random& random, const FoodCounts& foodIndexLength,
                   const GradeWeights& grade = DEFAULT_GRADE);

    // Band 0..3. r = 0 falls through every band and lands on the one where the
    // remaining weight reached exactly 0 (band 3 with the default weights).
    int GetGrade();

    // Indexes per band; indexes from GRADE_LENGTH * size up are never drawn.
    int BandSize(FOOD_TYPE type) const;

    // Layer 0 = Bottom i and the last layer = Top i. Draws grade, then index.
    void MakeBurger_Bread(std::span<BurgerInfo> burger);
    // Layers 1 .. size-2, each drawing category, grade and index in turn.
    void MakeBurger_Inside(std::span<BurgerInfo> burger);

    // A band-0 ingredient of any category that matches no layer of `tested`.
    // Empty only when no such ingredient exists at all, which the game's
    // content never allows; drawing on would never end.
    std::optional<BurgerInfo> DrawDecoy(std::span<const BurgerInfo> tested);

    const FoodCounts& FoodIndexLength() const { return mFoodIndexLength; }

private:
    int DrawIndex(FOOD_TYPE type, int grade);
    bool AnyDecoyPossible(std::span<const BurgerInfo> tested) const;

    engine::Random& mRandom;
    FoodCounts mFoodIndexLength;
    GradeWeights mGrade;
};

}  // namespace bunstack
