#pragma once
// Integer arithmetic for the readers of declared formats: decimal numbers
// to fixed point, units to the reader's fine unit, and the integer square
// root the arc flattening needs. No floating point.
#include <cstdint>
#include <string_view>

namespace file_import {

// The readers' fine unit: 1/1,000 mil. Coordinates are held within
// +-kFineLimit (500 inches) so that products of differences fit 64 bits.
constexpr int64_t kFinePerMil = 1000;
constexpr int64_t kFineLimit = 500'000'000;

int64_t clamp_fine(int64_t v);

// Fine units of `value` x 10^-decimals inches (metric: millimetres),
// rounded to the nearest.
int64_t fine_from_scaled(int64_t value, int decimals, bool metric);

// A decimal number ("-1.25", "3", ".5") as value x 10^-decimals with up to
// 9 decimals kept; false when `text` holds no digit. Digits past 18 are
// dropped, so a long number cannot overflow.
bool parse_decimal(std::string_view text, int64_t* value, int* decimals);

// Mils from fine units, rounded to the nearest.
int32_t mils_from_fine(int64_t fine);

// The whole square root of v >= 0.
int64_t integer_sqrt(int64_t v);

}  // namespace file_import
