#pragma once
// Straight lines: clipped to the window in user coordinates, mapped, and
// stepped with the integer midpoint rule.
#include <cstdint>

#include "driver_state.h"

namespace grdrva {

enum class LineStyle : uint8_t {
  kSolid,
  kDashed,   // two pixels on, two off, counted from the line's start
  kOpenEnd,  // without its last pixel, so joined lines meet without overlap
};

// Cuts the segment to `box`; false when nothing of it lies inside.
bool clip_segment(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, const Box& box);

// Integer midpoint stepping from (x1, y1) towards (x2, y2) along the major
// axis, one point per step: calls visit(i, x, y) for steps i = 0..steps.
template <class Visit>
void walk_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t steps, Visit visit) {
  const int32_t dx = x2 >= x1 ? x2 - x1 : x1 - x2, dy = y2 >= y1 ? y2 - y1 : y1 - y2;
  const int32_t sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
  const bool x_major = dx >= dy;
  const int32_t major = x_major ? dx : dy, minor = x_major ? dy : dx;
  int32_t x = x1, y = y1;
  int32_t err = 2 * minor - major;
  for (int32_t i = 0; i <= steps; ++i) {
    visit(i, x, y);
    if (err > 0) {
      if (x_major)
        y += sy;
      else
        x += sx;
      err -= 2 * major;
    }
    err += 2 * minor;
    if (x_major)
      x += sx;
    else
      y += sy;
  }
}

// Line in user coordinates with the current colour and draw function.
void draw_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, LineStyle style);
// From the current position by (dx, dy); the position moves to the end.
void draw_line_by(int16_t dx, int16_t dy, LineStyle style);

// Thick line in user coordinates, width in pixels, band filled when
// fill_mode is not 0; the current position moves to the end.
void draw_thick_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t width,
                     int16_t fill_mode);

}  // namespace grdrva
