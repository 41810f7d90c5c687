/*
 * Draws random ingredients for burgers and for decoy tiles. Each food type's pictures are split
 * into equal bands, one per grade, and a weighted roll picks the grade. Burgers use those bands,
 * with the buns at both ends and fillings between, while decoys come from the first band only and
 * must match none of the tested layers.
 */
#include "play/ingredient_draw.hpp"

#include "engine/random.hpp"
#include "play/tile.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace bunstack {

namespace {

// Rejections after which the decoy draw checks whether any candidate is left.
constexpr int DECOY_SUSPICION = 64;

bool MatchesAny(const BurgerInfo& candidate, std::span<const BurgerInfo> tested) {
    return std::any_of(tested.begin(), tested.end(),
                       [&](const BurgerInfo& layer) { return Tile::Matches(candidate, layer); });
}

}  // namespace

IngredientDraw::IngredientDraw(engine::Random& random, const FoodCounts& foodIndexLength,
                               const GradeWeights& grade)
    : mRandom(random), mFoodIndexLength(foodIndexLength), mGrade(grade) {
    // A negative count would give a negative band size and broken draw ranges later, so it is
    // refused here. Zero is accepted.
    for (int t = 0; t < FOOD_TYPE_COUNT; ++t) {
        if (mFoodIndexLength[static_cast<std::size_t>(t)] < 0) {
            throw std::invalid_argument(
                "ingredient count of " + std::string(ToString(static_cast<FOOD_TYPE>(t))) +
                " is negative: " + std::to_string(mFoodIndexLength[static_cast<std::size_t>(t)]));
        }
    }
}

// Weights are taken off 100 in turn, and the first grade whose remainder lies below the roll wins.
// With weights 70, 20 and 10, a roll of 25 is not above 30 but is above 10, so it gives grade 1.
int IngredientDraw::GetGrade() {
    const int r = mRandom.Range(0, 100);
    int rest = 100;
    int result = 0;
    for (int g = 0; g < GRADE_LENGTH; ++g) {
        rest -= mGrade[static_cast<std::size_t>(g)];
        if (r > rest) return g;
        if (rest == 0) result = g;
    }
    return result;
}

// The division rounds down, so pictures left over after the last full band are not drawn.
int IngredientDraw::BandSize(FOOD_TYPE type) const {
    return mFoodIndexLength[static_cast<std::size_t>(ToInt(type))] / GRADE_LENGTH;
}

// With a band of 6, grade 2 covers indices 12 to 17.
int IngredientDraw::DrawIndex(FOOD_TYPE type, int grade) {
    const int size = BandSize(type);
    return mRandom.Range(0, size) + grade * size;
}

void IngredientDraw::MakeBurger_Bread(std::span<BurgerInfo> burger) {
    if (burger.empty()) return;
    // The bun's band is counted on the Top category; both halves share it.
    const int grade = GetGrade();
    const int index = DrawIndex(FOOD_TYPE::Top, grade);
    burger.front() = BurgerInfo(FOOD_TYPE::Bottom, index);
    burger.back() = BurgerInfo(FOOD_TYPE::Top, index);
}

void IngredientDraw::MakeBurger_Inside(std::span<BurgerInfo> burger) {
    if (burger.size() < 3) return;
    // Writing k + 1 on the left avoids subtracting from an unsigned size. The first and last
    // entries belong to the bun.
    for (std::size_t k = 1; k + 1 < burger.size(); ++k) {
        const auto type = static_cast<FOOD_TYPE>(mRandom.Range(ToInt(FOOD_TYPE::Meat), FOOD_TYPE_COUNT));
        const int grade = GetGrade();
        burger[k] = BurgerInfo(type, DrawIndex(type, grade));
    }
}

std::optional<BurgerInfo> IngredientDraw::DrawDecoy(std::span<const BurgerInfo> tested) {
    int rejected = 0;
    while (true) {
        const auto type = static_cast<FOOD_TYPE>(mRandom.Range(0, FOOD_TYPE_COUNT));
        const BurgerInfo candidate(type, mRandom.Range(0, BandSize(type)));
        if (!MatchesAny(candidate, tested)) return candidate;
        // The full scan runs once, at the 64th rejection. If it finds a candidate the loop goes on
        // without a limit, since a later draw can hit it.
        if (++rejected == DECOY_SUSPICION && !AnyDecoyPossible(tested)) return std::nullopt;
    }
}

// This must cover the same types and indices as the draw in DrawDecoy, or that loop could give up
// too early or never end.
bool IngredientDraw::AnyDecoyPossible(std::span<const BurgerInfo> tested) const {
    for (const FOOD_TYPE type : ALL_FOOD_TYPES) {
        // An empty band still yields index 0.
        const int count = std::max(1, BandSize(type));
        for (int index = 0; index < count; ++index) {
            if (!MatchesAny(BurgerInfo(type, index), tested)) return true;
        }
    }
    return false;
}

}  // namespace bunstack
