/*
 * Checks the bounds of whole-number ranges and that side streams leave the seeded sequence
 * untouched.
 */
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace pt {
namespace {

TEST(Random, WholeRangesExcludeTheTop) {
  std::set<int> seen;
  // With 200 draws from three values, missing one by chance is practically impossible.
  for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
  EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
  EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Random, VisualsAndIdsLeaveTheGameAlone) {
  Random::Seed(7);
  const float first = Random::Value();
  Random::Seed(7);
  // Neither this draw nor the new ids may advance the seeded sequence.
  Random::Visual().Value();
  EXPECT_NE(Random::NewGuid(), Random::NewGuid());
  EXPECT_EQ(Random::Value(), first);
}

}  // namespace
}  // namespace pt
