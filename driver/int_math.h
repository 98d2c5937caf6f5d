#pragma once
// Integer helpers of the shape drawers.
#include <bit>
#include <cstdint>

namespace grdrva {

// Largest r with r * r <= v (0 for v <= 0).
inline int64_t isqrt(int64_t v) {
  if (v <= 0) return 0;
  int64_t r = 0;
  // Start at the largest power of 4 not above v: the steps above it find
  // r still 0 and change nothing.
  const int top = (std::bit_width(uint64_t(v)) - 1) & ~1;
  for (int64_t bit = int64_t(1) << top; bit != 0; bit >>= 2) {
    if (v >= r + bit) {
      v -= r + bit;
      r = (r >> 1) + bit;
    } else {
      r >>= 1;
    }
  }
  return r;
}

}  // namespace grdrva
