// The integer square root of the shape drawers.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "driver/int_math.h"

namespace {

// Catches a root one off at powers of 4 and squares (where the first step
// is chosen) and lost high bits of the largest values.
TEST(IntMath, IsqrtIsTheLargestRootNotAbove) {
  const int64_t big = std::numeric_limits<int64_t>::max();
  const int64_t values[] = {1,  2,  3,  4,  5,  8,  15, 16, 17, 63, 64, 65, 99, 100, 101,
                            (int64_t(1) << 31) - 1, int64_t(1) << 32, (int64_t(1) << 62) - 1,
                            int64_t(1) << 62, big - 1, big, 3037000499LL * 3037000499LL,
                            3037000499LL * 3037000499LL - 1};
  for (const int64_t v : values) {
    const __int128 r = grdrva::isqrt(v);
    EXPECT_TRUE(r * r <= v && (r + 1) * (r + 1) > v) << v;
  }
  EXPECT_EQ(grdrva::isqrt(0), 0);
  EXPECT_EQ(grdrva::isqrt(-5), 0);
}

}  // namespace
