// Thick lines: a band of odd width around the centre line, stepped along
// the major axis with one span across it per step, so every pixel of the
// band is drawn exactly once (exclusive-or drawing stays reversible).
#include <cstdlib>

#include "int_math.h"
#include "lines.h"
#include "pixels.h"

namespace grdrva {

namespace {

// Half the band across one step: for axis-parallel lines (width - 1) / 2;
// for 45-degree lines the band measured along a row is width / cos 45, so
// half of it is width x 0.7071; other slopes scale the same way.
int32_t band_half(int32_t width, int32_t dx, int32_t dy) {
  const int64_t adx = std::abs(dx), ady = std::abs(dy);
  if (adx == 0 || ady == 0) return (width - 1) / 2;
  if (adx == ady) return int32_t((int64_t(width) * 7071 + 5000) / 10000);
  const int64_t major = adx > ady ? adx : ady;
  const int64_t root = isqrt(int64_t(width) * width * (adx * adx + ady * ady));
  return int32_t(root / (2 * major));
}

// One step of the band: the run across it at (x, y). Filled: the whole run;
// outline: the whole run at the two ends, the two edge pixels between.
void band_step(const PlaneOp& op, const Box& clip, bool across_rows, int32_t x, int32_t y,
               int32_t half, bool whole) {
  if (across_rows) {
    if (whole) {
      op.span(y, x - half, x + half, clip);
    } else {
      op.pixel(x - half, y, clip);
      op.pixel(x + half, y, clip);
    }
    return;
  }
  if (whole) {
    for (int32_t r = y - half; r <= y + half; ++r) op.pixel(x, r, clip);
  } else {
    op.pixel(x, y - half, clip);
    op.pixel(x, y + half, clip);
  }
}
}  // namespace

void draw_thick_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t width,
                     int16_t fill_mode) {
  if (width % 2 == 0) ++width;
  if (width <= 1) {
    draw_line(x1, y1, x2, y2, LineStyle::kSolid);
    return;
  }
  DriverState& s = state();
  s.position = {x2, y2};
  int32_t ax = screen_x(x1), ay = screen_y(y1), bx = screen_x(x2), by = screen_y(y2);
  const bool filled = fill_mode != 0;
  const PlaneOp op = PlaneOp::pen();

  if (ax == bx && ay == by) {
    // A point: a square of the width.
    const int32_t h = (width - 1) / 2;
    for (int32_t r = ay - h; r <= ay + h; ++r) {
      band_step(op, s.clip, true, ax, r, h, filled || r == ay - h || r == ay + h);
    }
    return;
  }
  const int32_t half = band_half(width, bx - ax, by - ay);
  // Steps along the centre line beyond the enlarged box cannot reach the screen.
  const Box reach{s.clip.x1 - half - 1, s.clip.y1 - half - 1, s.clip.x2 + half + 1,
                  s.clip.y2 + half + 1};
  if (s.clip.empty() || !clip_segment(ax, ay, bx, by, reach)) return;

  const int32_t dx = std::abs(bx - ax), dy = std::abs(by - ay);
  // Runs go across the major axis: rows for steep lines, columns for flat ones.
  const bool across_rows = dy >= dx;
  const int32_t steps = dx > dy ? dx : dy;
  walk_line(ax, ay, bx, by, steps, [&](int32_t i, int32_t x, int32_t y) {
    band_step(op, s.clip, across_rows, x, y, half, filled || i == 0 || i == steps);
  });
}

}  // namespace grdrva
