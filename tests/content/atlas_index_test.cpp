// Every atlas index is well formed and describes its picture truthfully.

#include "content_files.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One sprite's place in the atlas; the right and bottom edges, x + w and y + h, lie just outside
// it.
struct Rect {
    std::string name;
    int x, y, w, h;
};

class AtlasIndexTest : public ::testing::TestWithParam<std::string> {};

TEST_P(AtlasIndexTest, DescribesItsPictureWithDisjointRectangles) {
    const nlohmann::json index = content_test::LoadAtlasIndex(GetParam());
    ASSERT_TRUE(index.at("image").is_string());
    EXPECT_EQ(index.at("image").get<std::string>(), GetParam() + ".png");
    const int width = index.at("width").get<int>();
    const int height = index.at("height").get<int>();
    const content_test::PngSize png = content_test::ReadPngSize(content_test::AssetsDir() / "atlases" /
                                                                index.at("image").get<std::string>());
    EXPECT_EQ(png.width, width);
    EXPECT_EQ(png.height, height);

    const nlohmann::json& sprites = index.at("sprites");
    ASSERT_TRUE(sprites.is_object());
    // An atlas without sprites would pass the loops below without a single check.
    ASSERT_FALSE(sprites.empty());
    std::vector<Rect> rects;
    for (const auto& [name, s] : sprites.items()) {
        SCOPED_TRACE(name);
        const Rect r{name, s.at("x").get<int>(), s.at("y").get<int>(), s.at("w").get<int>(),
                     s.at("h").get<int>()};
        EXPECT_GT(r.w, 0);
        EXPECT_GT(r.h, 0);
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        // Equality is allowed: a sprite 10 wide at x 90 ends exactly at the edge of an atlas 100
        // wide.
        EXPECT_LE(r.x + r.w, width);
        EXPECT_LE(r.y + r.h, height);
        const auto pivot = s.at("pivot").get<std::vector<double>>();
        ASSERT_EQ(pivot.size(), 2U);
        for (double p : pivot) {
            EXPECT_GE(p, 0.0);
            EXPECT_LE(p, 1.0);
        }
        const auto border = s.at("border").get<std::vector<int>>();
        ASSERT_EQ(border.size(), 4U);  // left, bottom, right, top
        for (int b : border) {
            EXPECT_GE(b, 0);
        }
        // A 9-slice needs a stretchable middle.
        EXPECT_LT(border[0] + border[2], r.w);
        // Strictly less leaves at least one row: height 10 passes with borders 4 and 5 but fails
        // with 5 and 5.
        EXPECT_LT(border[1] + border[3], r.h);
        rects.push_back(r);
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // Starting at i + 1 compares each pair once and no rectangle with itself.
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const Rect& a = rects[i];
            const Rect& b = rects[j];
            // One free axis is enough, and touching edges count as apart: a sprite at x 0 and 8
            // wide is clear of one at x 8, but not of one at x 7 in the same rows.
            const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
    }
}

// The atlas name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryAtlas, AtlasIndexTest, ::testing::ValuesIn(content_test::AllAtlasNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(AtlasFiles, AllAtlasesTogetherStayUnderFourMegabytes) {
    std::uintmax_t total = 0;
    for (const std::string& name : content_test::AllAtlasNames()) {
        total += std::filesystem::file_size(content_test::AssetsDir() / "atlases" / (name + ".png"));
    }
    // The sum must stay below 4,194,304 bytes; a missing picture makes file_size throw and fails
    // the test.
    EXPECT_LT(total, 4U * 1024U * 1024U);
}

}  // namespace
