#pragma once
// Rectangles, ellipses, grid dots and bitmaps.
#include <cstdint>

#include "platform/far.h"

namespace grdrva {

enum class RectOp : uint8_t { kClear, kInvert, kFill };
// Rectangle in user coordinates (corners in any order), cut to the window.
void draw_rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, RectOp op);

// Ellipse around (x, y); skipped when a radius is 0 or it lies wholly
// outside the window.
void draw_ellipse(int16_t x, int16_t y, int16_t x_radius, int16_t y_radius, bool filled);

// Dots every `spacing` user units inside the window, the first at the
// offsets from its top-left corner.
void draw_grid_dots(int16_t spacing, int16_t x_offset, int16_t y_offset);

// 1-bit image (rows top to bottom, bit 7 leftmost) with its top-left corner
// at the current position moved by (dx, dy).
void draw_bitmap(dos::FarPtr bitmap, int16_t height, int16_t width_bytes, int16_t dx, int16_t dy);

}  // namespace grdrva
