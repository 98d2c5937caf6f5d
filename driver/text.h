#pragma once
// Text in the driver's font.
#include <cstdint>

#include "platform/far.h"

namespace grdrva {

// Counted string (length byte, then the characters) with the base line at
// y and the first character's left edge at x, in user coordinates. Each
// character is 8 x size pixels wide and tall. Only at divisor 1 for size 1.
// Characters left of the window are skipped; drawing stops before the first
// one that would cross its right edge.
void draw_text(dos::FarPtr counted, int16_t x, int16_t y, int16_t size);
// Same for a text held by the driver itself.
void draw_text(const uint8_t* chars, int count, int16_t x, int16_t y, int16_t size);

// The identification and version texts at pixel row 28 from x = 0.
void draw_identification();

}  // namespace grdrva
