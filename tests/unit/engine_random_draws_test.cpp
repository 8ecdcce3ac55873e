// A seed plays the same game on every standard library: the engine's bounded draw is GCC's
// uniform_int_distribution, step for step, whatever library the build has.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/Random.h"

#ifdef __GLIBCXX__

TEST(RandomDraws, BelowDrawsWhatGccsDistributionDraws) {
  const uint64_t counts[] = {1, 2, 3, 5, 7, 10, 100, 1000, 65537, 1u << 31, (1ull << 32) - 1, 1ull << 32};
  for (uint64_t count : counts) {
    std::mt19937 ours(count), theirs(count);
    std::uniform_int_distribution<uint64_t> d(0, count - 1);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(engine::Random::Below(ours, count), d(theirs)) << "count " << count << ", draw " << i;
  }
  // The game's own ranges, through the shared generator.
  engine::Random::Seed(11);
  std::mt19937 theirs(11);
  for (auto [a, b] : std::vector<std::pair<int, int>>{{0, 9}, {-5, 5}, {3, 4}, {0, 1000000}, {-2147483647 - 1, 2147483647}}) {
    std::uniform_int_distribution<int> d(a, b - 1);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(engine::Random::Range(a, b), d(theirs)) << "[" << a << ", " << b << ")";
  }
  engine::Random::SeedFromClock();
}

#else

TEST(RandomDraws, BelowDrawsWhatGccsDistributionDraws) { GTEST_SKIP() << "GCC's standard library is not in this build to compare with"; }

#endif
