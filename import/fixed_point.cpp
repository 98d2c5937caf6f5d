/*
 * Converts decimal text to integers and integers between units, rounding to the nearest and
 * limiting the size on the way. A number passes from parse_decimal, as a value and a count of
 * decimals, to fine_from_scaled and later to mils_from_fine. The functions share no state beyond
 * the constant table of powers.
 */
#include "import/fixed_point.h"

#include <algorithm>

namespace file_import {

int64_t clamp_fine(int64_t v) { return std::clamp<int64_t>(v, -kFineLimit, kFineLimit); }

namespace {

constexpr int64_t kPowers10[19] = {1,
                                   10,
                                   100,
                                   1000,
                                   10000,
                                   100000,
                                   1000000,
                                   10000000,
                                   100000000,
                                   1000000000,
                                   10000000000,
                                   100000000000,
                                   1000000000000,
                                   10000000000000,
                                   100000000000000,
                                   1000000000000000,
                                   10000000000000000,
                                   100000000000000000,
                                   1000000000000000000};

// Callers must keep n within 0 to 18, the range of the table.
__int128 power10(int n) { return kPowers10[n]; }

// n / d rounded half away from zero, in 64 bits (d > 0).
int64_t divide_rounded64(int64_t n, int64_t d) {
  // Negative values are rounded by their size, so both signs behave alike: 7 / 2 gives 4 and -7 /
  // 2 gives -4.
  return n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d);
}

int64_t divide_rounded(__int128 n, __int128 d) {
  const __int128 q = n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d);
  // The quotient is limited before it is narrowed, since a plain cast could turn a huge value into
  // a wrong small one.
  const __int128 limit = __int128(1) << 62;
  return int64_t(q > limit ? limit : q < -limit ? -limit : q);
}

}  // namespace

int64_t fine_from_scaled(int64_t value, int decimals, bool metric) {
  decimals = std::clamp(decimals, 0, 18);
  // 1 inch = 10^6 fine units; 1 mm = 10^7 / 254 of them. Coordinates of
  // ordinary size take the 64-bit way.
  constexpr int64_t kSmall = int64_t(1) << 36;
  // Below 2^36 the product with 10^7 stays under 7 x 10^17, and 254 x 10^9 fits as well. For
  // example, 25.4 mm is 254 with 1 decimal: 2,540,000,000 / 2540 = 1,000,000, one inch.
  if (value > -kSmall && value < kSmall && decimals <= 9) {
    if (metric) return clamp_fine(divide_rounded64(value * 10'000'000, 254 * kPowers10[decimals]));
    return clamp_fine(divide_rounded64(value * 1'000'000, kPowers10[decimals]));
  }
  if (metric)
    return clamp_fine(divide_rounded(__int128(value) * 10'000'000, 254 * power10(decimals)));
  return clamp_fine(divide_rounded(__int128(value) * 1'000'000, power10(decimals)));
}

bool parse_decimal(std::string_view text, int64_t* value, int* decimals) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t v = 0;
  int digits = 0, after_point = 0;
  bool point = false, any = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    // Reading stops at the first other character, a second point included, and the rest is
    // ignored: 0.035F200 gives 35 with 3 decimals.
    if (c < '0' || c > '9') break;
    any = true;
    // Surplus digits are passed over, not treated as the end.
    if (digits >= 18 || (point && after_point >= 9)) continue;
    if (v == 0 && c == '0' && !point) continue;  // leading zeros take no digit place
    v = v * 10 + (c - '0');
    ++digits;
    if (point) ++after_point;
  }
  // A lone sign or point ends here, with the outputs untouched.
  if (!any) return false;
  *value = negative ? -v : v;
  *decimals = after_point;
  return true;
}

// 1499 gives 1, 1500 gives 2 and -1500 gives -2.
int32_t mils_from_fine(int64_t fine) {
  return int32_t(fine >= 0 ? (fine + kFinePerMil / 2) / kFinePerMil
                           : -((-fine + kFinePerMil / 2) / kFinePerMil));
}

int64_t integer_sqrt(int64_t v) {
  // Needed for negative input too: the search for the first bit below would never end on it.
  if (v <= 0) return 0;
  int64_t r = 0;
  int64_t bit = int64_t(1) << 62;
  while (bit > v) bit >>= 2;
  // Finds one binary digit of the root per step, without multiplication. For 10, bit 4 leaves 6
  // with r = 4, then bit 1 leaves 1 with r = 3, the root rounded down.
  while (bit != 0) {
    if (v >= r + bit) {
      v -= r + bit;
      r = (r >> 1) + bit;
    } else {
      r >>= 1;
    }
    bit >>= 2;
  }
  return r;
}

}  // namespace file_import
