// Every two ingredient tiles can be told apart at a glance: the player taps by
// picture, so no two tiles may share both their silhouette and their main colour.

#include "content_files.hpp"
#include "core/ingredient_catalogue.hpp"
#include "picture_distance.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

using content_test::Compare;
using content_test::Glance;
using content_test::GlanceDistance;

// The floor on GlanceDistance::Total, set from the contact sheet of the first art:
// pairs from about 20 up read apart at tile size (mustard against mayo, a brown
// against a pink patty), the near twins below it did not (buns of one shape and
// hue at 2 to 8, cheeses told apart by a few marks at 8). The same floor holds
// across categories, so no picture passes for another kind of ingredient.
constexpr double kFloor = 20.0;

struct Tile {
    std::string name;
    std::string category;
    Glance glance;
};

struct Pair {
    const Tile* first;
    const Tile* second;
    GlanceDistance distance;
};

// "Hamburger_Cheese_3_Tile" -> "Cheese".
std::string CategoryOf(const std::string& name) {
    const std::size_t start = name.find('_') + 1;
    return name.substr(start, name.find('_', start) - start);
}

std::vector<Tile> LoadTiles() {
    const nlohmann::json index = content_test::LoadAtlasIndex("tile");
    const content_test::Picture atlas =
        content_test::ReadPng(content_test::AssetsDir() / "atlases" / index.at("image").get<std::string>());
    std::vector<Tile> tiles;
    for (const auto& [name, s] : index.at("sprites").items()) {
        if (name.rfind("Hamburger_", 0) != 0) {
            continue;
        }
        const content_test::Picture picture = atlas.Crop(s.at("x").get<int>(), s.at("y").get<int>(),
                                                         s.at("w").get<int>(), s.at("h").get<int>());
        tiles.push_back({name, CategoryOf(name), content_test::GlanceAt(picture)});
    }
    return tiles;
}

std::vector<Pair> ClosestFirst(const std::vector<Tile>& tiles, bool sameCategory) {
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        for (std::size_t j = i + 1; j < tiles.size(); ++j) {
            if ((tiles[i].category == tiles[j].category) == sameCategory) {
                pairs.push_back({&tiles[i], &tiles[j], Compare(tiles[i].glance, tiles[j].glance)});
            }
        }
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const Pair& x, const Pair& y) { return x.distance.Total() < y.distance.Total(); });
    return pairs;
}

std::string Describe(const Pair& pair) {
    char line[160];
    std::snprintf(line, sizeof line, "%-28s %-28s colour %5.1f  silhouette %4.2f  total %5.1f",
                  pair.first->name.c_str(), pair.second->name.c_str(), pair.distance.colour,
                  pair.distance.silhouette, pair.distance.Total());
    return line;
}

// The closest pairs go to the test log, so an art change shows what it brought nearer.
void PrintClosest(const std::vector<Pair>& pairs, const char* heading) {
    std::cout << heading << "\n";
    for (std::size_t i = 0; i < std::min<std::size_t>(10, pairs.size()); ++i) {
        std::cout << "  " << Describe(pairs[i]) << "\n";
    }
}

class TilePictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sTiles = LoadTiles(); }
    static std::vector<Tile> sTiles;
};

std::vector<Tile> TilePictures::sTiles;

TEST_F(TilePictures, EveryCategoryIsPresent) {
    // One per ingredient; the bun halves share theirs.
    EXPECT_EQ(sTiles.size(), static_cast<std::size_t>(bunstack::TilePictureCount()));
}

TEST_F(TilePictures, TwoOfOneCategoryDifferInSilhouetteOrMainColour) {
    const std::vector<Pair> pairs = ClosestFirst(sTiles, true);
    PrintClosest(pairs, "closest tiles within a category:");
    for (const Pair& pair : pairs) {
        EXPECT_GE(pair.distance.Total(), kFloor) << Describe(pair);
    }
}

TEST_F(TilePictures, NoTileLooksLikeAnotherCategory) {
    const std::vector<Pair> pairs = ClosestFirst(sTiles, false);
    PrintClosest(pairs, "closest tiles across categories:");
    for (const Pair& pair : pairs) {
        EXPECT_GE(pair.distance.Total(), kFloor) << Describe(pair);
    }
}

}  // namespace
