#pragma once
// The driver's 8 x 8 character font for the characters 32..127.
#include <cstdint>

namespace grdrva {

constexpr int kFirstGlyph = 32;
constexpr int kGlyphCount = 96;
constexpr int kGlyphRows = 8;

// Eight bytes for `ch` (32..127), bottom row first: byte 0 is the base-line
// row, byte 7 the top row; bit 7 is the leftmost pixel. nullptr for other codes.
const uint8_t* glyph(uint8_t ch);

}  // namespace grdrva
