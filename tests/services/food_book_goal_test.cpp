/*
 * Checks the rule that decides whether the food book is complete by comparing unlocked ingredients
 * with the number of pictures in each category. BookWith builds a profile book from plain counts,
 * and a table feeds it to IsComplete beside the art counts. Art counts beyond the book's size or
 * below zero are covered too.
 */
#include "services/food_book_goal.hpp"

#include <gtest/gtest.h>

namespace bunstack {
namespace {

std::vector<FoodInfo> BookWith(const FoodBookGoal::Counts& unlocked) {
    std::vector<FoodInfo> book = SaveData::NewFoodbook();
    for (std::size_t type = 0; type < book.size(); ++type) {
        // Unlocks the first slots of a category, so a count of 3 sets indexes 0, 1 and 2. The
        // count must not exceed the slots a category has.
        for (int i = 0; i < unlocked[type]; ++i) book[type].isUnlocked[static_cast<std::size_t>(i)] = true;
    }
    return book;
}

TEST(FoodBookGoal, CountsEveryCategoryTheArtHas) {
    struct Case {
        const char* name;
        FoodBookGoal::Counts unlocked;
        FoodBookGoal::Counts art;
        bool complete;
    };
    const Case cases[] = {
        {"all unlocked", {12, 12, 16, 12, 16, 12}, {12, 12, 16, 12, 16, 12}, true},
        {"last sauce locked", {12, 12, 16, 12, 16, 11}, {12, 12, 16, 12, 16, 12}, false},
        {"top buns count too", {11, 12, 16, 12, 16, 12}, {12, 12, 16, 12, 16, 12}, false},
        {"more unlocked than drawn", {20, 20, 20, 20, 20, 20}, {12, 12, 16, 12, 16, 12}, true},
        {"a category without art", {2, 2, 0, 1, 1, 1}, {2, 2, 0, 1, 1, 1}, true},
        {"nothing counted yet", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, false},
        {"counts past the book", {128, 128, 128, 128, 128, 128}, {500, 128, 128, 128, 128, 128}, true},
        {"negative counts", {1, 1, 1, 1, 1, 1}, {-3, 1, 1, 1, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FoodBookGoal::IsComplete(BookWith(c.unlocked), c.art), c.complete);
    }
}

TEST(FoodBookGoal, ABookNotLoadedYetIsNotComplete) {
    // An empty book has no categories to compare, so it must give false rather than read past its
    // end.
    EXPECT_FALSE(FoodBookGoal::IsComplete({}, {1, 1, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace bunstack
