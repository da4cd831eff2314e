/*
 * Checks a cache of limited capacity: which entry Insert pushes out, how Find renews an entry, and
 * when stored values are let go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sdl/LruCache.h"

namespace engine {
namespace {

TEST(LruCacheTest, EvictsTheLeastRecentlyUsedEntry) {
    LruCache<std::string, int> cache(2);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    ASSERT_NE(cache.Find("a"), nullptr);  // "b" is now the oldest
    cache.Insert("c", 3);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Find("b"), nullptr);
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
}

TEST(LruCacheTest, InsertingAnExistingKeyReplacesItWithoutEvicting) {
    LruCache<int, int> cache(2);
    cache.Insert(1, 10);
    cache.Insert(2, 20);
    // The cache is full, but the key is already there, so key 2 must survive.
    cache.Insert(1, 11);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(*cache.Find(1), 11);
    EXPECT_EQ(*cache.Find(2), 20);
}

TEST(LruCacheTest, EvictedValuesAreReleased) {
    auto tracked = std::make_shared<int>(7);
    LruCache<int, std::shared_ptr<int>> cache(1);
    cache.Insert(1, tracked);
    // One owner is the local pointer, the other the cache.
    EXPECT_EQ(tracked.use_count(), 2);
    // A null value still takes up the single place and pushes out key 1.
    cache.Insert(2, nullptr);
    EXPECT_EQ(tracked.use_count(), 1);
}

TEST(LruCacheTest, ZeroCapacityStillKeepsTheNewestEntry) {
    // A capacity of 0 acts like 1: the second insert replaces the first.
    LruCache<int, int> cache(0);
    cache.Insert(1, 1);
    cache.Insert(2, 2);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_NE(cache.Find(2), nullptr);
}

}  // namespace
}  // namespace engine
