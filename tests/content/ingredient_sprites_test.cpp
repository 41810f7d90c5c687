// The stack and tile atlases hold exactly the ingredient pictures the game counts.

#include "content_files.hpp"
#include "core/burger_info.hpp"
#include "core/food_names.hpp"
#include "core/ingredient_catalogue.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using bunstack::BurgerInfo;
using bunstack::FOOD_TYPE;
using bunstack::FOODVIEW_TYPE;

std::string StackPicture(FOOD_TYPE type, int index) {
    return bunstack::FoodPictureName(type, index, FOODVIEW_TYPE::Stack);
}

std::string TilePicture(FOOD_TYPE type, int index) {
    return bunstack::FoodPictureName(type, index, FOODVIEW_TYPE::Tile);
}

class IngredientSpritesTest : public ::testing::TestWithParam<FOOD_TYPE> {
protected:
    // GoogleTest runs this once before the first test of the suite, so the two index files are
    // read once and shared by every category. A missing "sprites" entry makes at() throw here
    // instead of leaving the tests an empty index.
    static void SetUpTestSuite() {
        sStack = content_test::LoadAtlasIndex("stack").at("sprites");
        sTile = content_test::LoadAtlasIndex("tile").at("sprites");
    }
    static nlohmann::json sStack;
    static nlohmann::json sTile;
};

nlohmann::json IngredientSpritesTest::sStack;
nlohmann::json IngredientSpritesTest::sTile;

TEST_P(IngredientSpritesTest, CountsStopExactlyAtTheCatalogueSize) {
    const FOOD_TYPE type = GetParam();
    // With a count of 3, pictures 0, 1 and 2 must be in both atlases and picture 3 in neither.
    const int count = bunstack::IngredientCount(type);
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(sStack.contains(StackPicture(type, i))) << StackPicture(type, i);
        EXPECT_TRUE(sTile.contains(TilePicture(type, i))) << TilePicture(type, i);
    }
    // The game counts until the first missing index.
    EXPECT_FALSE(sStack.contains(StackPicture(type, count)));
    EXPECT_FALSE(sTile.contains(TilePicture(type, count)));
}

TEST_P(IngredientSpritesTest, StackPivotSitsUnderTheStackingRows) {
    const FOOD_TYPE type = GetParam();
    for (int i = 0; i < bunstack::IngredientCount(type); ++i) {
        const std::string name = StackPicture(type, i);
        SCOPED_TRACE(name);
        // at() throws on a missing sprite, which ends the test for this category; the first test
        // reports such gaps one by one.
        const nlohmann::json& s = sStack.at(name);
        const int h = s.at("h").get<int>();
        const double pivotY = s.at("pivot").at(1).get<double>();
        EXPECT_DOUBLE_EQ(s.at("pivot").at(0).get<double>(), 0.5);
        // The pivot is a fraction of the height counted from the bottom edge. A sprite 16 high
        // with its pivot at 0.25 has (1 - 0.25) * 16 = 12 rows above it, and 12 is then what
        // yPixelSize() must return.
        const double rowsAbove = (1.0 - pivotY) * h;
        const int stackRows = BurgerInfo(type, i).yPixelSize();
        // A top bun's dome may rise above its rows; everything else is exactly its height.
        if (type == FOOD_TYPE::Top) {
            EXPECT_GE(rowsAbove, stackRows);
        } else {
            // The pivot is stored as a decimal fraction, so the product may miss the whole number
            // by a rounding error.
            EXPECT_NEAR(rowsAbove, stackRows, 1e-6);
        }
        // Even widths keep every layer centred on whole art pixels.
        EXPECT_EQ(s.at("w").get<int>() % 2, 0);
    }
}

TEST_P(IngredientSpritesTest, TilesAreSixteenSquare) {
    const FOOD_TYPE type = GetParam();
    for (int i = 0; i < bunstack::IngredientCount(type); ++i) {
        const nlohmann::json& s = sTile.at(TilePicture(type, i));
        EXPECT_EQ(s.at("w").get<int>(), 16);
        EXPECT_EQ(s.at("h").get<int>(), 16);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCategory, IngredientSpritesTest, ::testing::ValuesIn(bunstack::ALL_FOOD_TYPES),
                         [](const ::testing::TestParamInfo<FOOD_TYPE>& info) {
                             // The category name becomes the end of each test's name, so it has to
                             // be unique and made of letters, digits or underscores.
                             return std::string(bunstack::ToString(info.param));
                         });

}  // namespace
