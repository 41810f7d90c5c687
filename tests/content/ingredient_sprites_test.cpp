// The stack and tile atlases hold exactly the ingredient pictures the game counts.

#include "content_files.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Category {
    const char* stackName;  // FOOD_TYPE name in stack pictures
    const char* tileName;   // buns share the "Bread" tile
    int count;
    int stackRows;  // the layer's height in stack pixels
};

constexpr Category kCategories[] = {
    {"Top", "Bread", 12, 3},     {"Bottom", "Bread", 12, 3},        {"Meat", "Meat", 16, 3},
    {"Cheese", "Cheese", 12, 2}, {"Vegetable", "Vegetable", 16, 3}, {"Sauce", "Sauce", 12, 2},
};

void PrintTo(const Category& c, std::ostream* os) {
    *os << c.stackName;
}

std::string Picture(const char* category, int index, const char* view) {
    return std::string("Hamburger_") + category + "_" + std::to_string(index) + "_" + view;
}

class IngredientSpritesTest : public ::testing::TestWithParam<Category> {
protected:
    static void SetUpTestSuite() {
        sStack = content_test::LoadAtlasIndex("stack").at("sprites");
        sTile = content_test::LoadAtlasIndex("tile").at("sprites");
    }
    static nlohmann::json sStack;
    static nlohmann::json sTile;
};

nlohmann::json IngredientSpritesTest::sStack;
nlohmann::json IngredientSpritesTest::sTile;

TEST_P(IngredientSpritesTest, CountsStopExactlyAtTheCategorySize) {
    const Category& c = GetParam();
    for (int i = 0; i < c.count; ++i) {
        EXPECT_TRUE(sStack.contains(Picture(c.stackName, i, "Stack"))) << Picture(c.stackName, i, "Stack");
        EXPECT_TRUE(sTile.contains(Picture(c.tileName, i, "Tile"))) << Picture(c.tileName, i, "Tile");
    }
    // The game counts until the first missing index.
    EXPECT_FALSE(sStack.contains(Picture(c.stackName, c.count, "Stack")));
    EXPECT_FALSE(sTile.contains(Picture(c.tileName, c.count, "Tile")));
}

TEST_P(IngredientSpritesTest, StackPivotSitsUnderTheStackingRows) {
    const Category& c = GetParam();
    for (int i = 0; i < c.count; ++i) {
        const std::string name = Picture(c.stackName, i, "Stack");
        SCOPED_TRACE(name);
        const nlohmann::json& s = sStack.at(name);
        const int h = s.at("h").get<int>();
        const double pivotY = s.at("pivot").at(1).get<double>();
        EXPECT_DOUBLE_EQ(s.at("pivot").at(0).get<double>(), 0.5);
        const double rowsAbove = (1.0 - pivotY) * h;
        // A top bun's dome may rise above its rows; everything else is exactly its height.
        if (std::string(c.stackName) == "Top") {
            EXPECT_GE(rowsAbove, c.stackRows);
        } else {
            EXPECT_NEAR(rowsAbove, c.stackRows, 1e-6);
        }
        // Even widths keep every layer centred on whole art pixels.
        EXPECT_EQ(s.at("w").get<int>() % 2, 0);
    }
}

TEST_P(IngredientSpritesTest, TilesAreSixteenSquare) {
    const Category& c = GetParam();
    for (int i = 0; i < c.count; ++i) {
        const nlohmann::json& s = sTile.at(Picture(c.tileName, i, "Tile"));
        EXPECT_EQ(s.at("w").get<int>(), 16);
        EXPECT_EQ(s.at("h").get<int>(), 16);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCategory, IngredientSpritesTest, ::testing::ValuesIn(kCategories),
                         [](const ::testing::TestParamInfo<Category>& info) {
                             return std::string(info.param.stackName);
                         });

}  // namespace
