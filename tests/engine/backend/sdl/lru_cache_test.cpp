/*
 * Checks that a bounded cache hands the values it gives up to a callback, whether they leave by
 * overflow, replacement or destruction.
 */
#include "engine/backend/sdl/lru_cache.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(LruCache, DropsTheLeastRecentlyUsedAndTellsTheOwner) {
    std::vector<int> evicted;
    LruCache<std::string, int> cache(2, [&](int& v) { evicted.push_back(v); });
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now the most recent
    // The cache holds two and the lookup above refreshed "a", so this insert pushes out "b" with
    // its value 2.
    cache.Insert("c", 3);
    EXPECT_EQ(evicted, std::vector<int>{2});
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
    EXPECT_EQ(cache.Size(), 2u);
}

TEST(LruCache, ReplacingAKeyReleasesTheOldValue) {
    std::vector<int> evicted;
    LruCache<int, int> cache(4, [&](int& v) { evicted.push_back(v); });
    cache.Insert(1, 10);
    // The cache has room for four, so 10 is given up because its key is taken again.
    cache.Insert(1, 11);
    EXPECT_EQ(evicted, std::vector<int>{10});
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(*cache.Find(1), 11);
}

TEST(LruCache, EverythingIsReleasedOnDestruction) {
    int released = 0;
    {
        LruCache<int, int> cache(8, [&](int&) { ++released; });
        for (int i = 0; i < 5; ++i) cache.Insert(i, i);
    }
    EXPECT_EQ(released, 5);
}

}  // namespace
}  // namespace engine
