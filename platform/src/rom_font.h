#pragma once
// The character generator of the text mode: 8 x 14 pixel cells, one byte per
// pixel row, the leftmost pixel in bit 7.
#include <cstdint>

namespace rom_font {

constexpr int kWidth = 8;
constexpr int kHeight = 14;

// The 14 rows of `ch`, top row first. Characters without a glyph are blank.
const uint8_t* glyph(uint8_t ch);

}  // namespace rom_font
