// The decoded-entry cache: its byte bound, the order it lets entries go in, and many threads at
// once (make test-thread runs this under ThreadSanitizer).
#include "content/table/decoded_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace orlenta::content {
namespace {

// Distinct keys without a table: the addresses of this array's elements.
const char kKeys[64] = {};
const void* key(int i) { return &kKeys[i]; }

DecodedCache::Value bytes(std::size_t size, char fill = 'x') {
  return std::make_shared<const std::string>(size, fill);
}

TEST(DecodedCache, KeepsWhatFitsAndLetsTheLeastRecentlyUsedGoFirst) {
  DecodedCache cache(300);
  cache.insert(key(0), bytes(100));
  cache.insert(key(1), bytes(100));
  cache.insert(key(2), bytes(100));
  EXPECT_EQ(cache.size_bytes(), 300u);
  ASSERT_TRUE(cache.find(key(0)));  // now the most recently used

  cache.insert(key(3), bytes(150));  // 1 and then 2 must go
  EXPECT_EQ(cache.size_bytes(), 250u);
  struct Kept {
    int key;
    bool kept;
  };
  for (const Kept c : {Kept{0, true}, Kept{1, false}, Kept{2, false}, Kept{3, true}}) {
    EXPECT_EQ(cache.find(key(c.key)) != nullptr, c.kept) << "key " << c.key;
  }
}

TEST(DecodedCache, HandsBackButDoesNotKeepAValueLargerThanItAll) {
  DecodedCache cache(300);
  cache.insert(key(0), bytes(200));
  const auto large = bytes(301);
  EXPECT_EQ(cache.insert(key(1), large), large);
  EXPECT_FALSE(cache.find(key(1)));
  EXPECT_TRUE(cache.find(key(0)));  // nothing was let go for it
  EXPECT_EQ(cache.size_bytes(), 200u);
}

TEST(DecodedCache, ASecondInsertUnderOneKeyGetsTheValueKeptFirst) {
  DecodedCache cache(300);
  const auto first = bytes(10, 'a');
  EXPECT_EQ(cache.insert(key(0), first), first);
  EXPECT_EQ(cache.insert(key(0), bytes(10, 'b')), first);
  EXPECT_EQ(cache.size_bytes(), 10u);
}

TEST(DecodedCache, AnEvictedValueStaysValidForWhoeverHoldsIt) {
  DecodedCache cache(100);
  const auto held = cache.insert(key(0), bytes(100, 'h'));
  cache.insert(key(1), bytes(100));
  EXPECT_FALSE(cache.find(key(0)));
  EXPECT_EQ(*held, std::string(100, 'h'));
}

TEST(DecodedCache, ManyThreadsFindAndInsertWithinTheBound) {
  constexpr int kThreads = 8, kRounds = 2000, kKeyCount = 64;
  constexpr std::size_t kCapacity = 4000;
  DecodedCache cache(kCapacity);
  std::vector<int> wrong(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int r = 0; r < kRounds; ++r) {
        const int k = (r * 7 + t * 13) % kKeyCount;
        // Each key has its own size and fill, so a value under the wrong key shows.
        const std::size_t size = 50 + static_cast<std::size_t>(k) * 3;
        const char fill = static_cast<char>('A' + k % 26);
        DecodedCache::Value value = cache.find(key(k));
        if (!value) value = cache.insert(key(k), bytes(size, fill));
        if (value->size() != size || value->front() != fill) ++wrong[t];
        if (cache.size_bytes() > kCapacity) ++wrong[t];
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
  EXPECT_LE(cache.size_bytes(), kCapacity);
}

}  // namespace
}  // namespace orlenta::content
