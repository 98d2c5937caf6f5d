// Rectangles, ellipses, grid dots and bitmaps.
#include "shapes.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "driver_state.h"
#include "int_math.h"
#include "pixels.h"

namespace grdrva {

namespace {
PlaneOp op_for(RectOp op) {
  switch (op) {
    case RectOp::kClear:
      return PlaneOp::clear();
    case RectOp::kInvert:
      return PlaneOp::invert();
    case RectOp::kFill:
      break;
  }
  return PlaneOp::pen();
}


// Half-width of row dy of an ellipse with radii rx, ry: the largest x whose
// pixel centre lies inside the ellipse grown by half a pixel, so that the
// rows at the poles are short runs rather than single points.
int32_t row_half_width(int64_t rx, int64_t ry, int64_t dy) {
  // Radii below 2^14 keep every product below 2^62: the same sums in 64 bits.
  constexpr int64_t kNarrowRadius = int64_t(1) << 14;
  if (rx < kNarrowRadius && ry < kNarrowRadius && dy >= 0 && dy <= ry) {
    const int64_t a = 2 * rx + 1, b = 2 * ry + 1;
    const int64_t rest = b * b - 4 * dy * dy;
    if (rest < 0) return -1;
    const int64_t limit = a * a * rest;
    int64_t x = isqrt(limit / (4 * b * b));
    while (4 * b * b * (x + 1) * (x + 1) <= limit) ++x;
    while (x > 0 && 4 * b * b * x * x > limit) --x;
    return int32_t(std::min<int64_t>(x, rx));
  }
  using Wide = __int128;
  const Wide a = 2 * rx + 1, b = 2 * ry + 1;  // doubled radii, grown
  const Wide rest = b * b - Wide(4) * dy * dy;
  if (rest < 0) return -1;
  // Largest x with 4 b^2 x^2 <= a^2 rest.
  const Wide limit = a * a * rest;
  int64_t x = isqrt(int64_t(limit / (4 * b * b)));
  while (Wide(4) * b * b * Wide(x + 1) * Wide(x + 1) <= limit) ++x;
  while (x > 0 && Wide(4) * b * b * Wide(x) * Wide(x) > limit) --x;
  return int32_t(std::min<int64_t>(x, rx));
}

// The row half-widths of the last few ellipse shapes: a board draws its pads
// and vias with a handful of radii, again and again.
constexpr int32_t kRememberedRows = 64;
struct RowWidths {
  int32_t rx = -1, ry = -1;
  int32_t width[kRememberedRows + 1] = {};
};
RowWidths g_row_widths[4];
int g_next_row_widths = 0;

// row_half_width of rows 0..ry, or null for an ellipse taller than the table.
const int32_t* remembered_row_widths(int32_t rx, int32_t ry) {
  if (ry > kRememberedRows) return nullptr;
  for (const RowWidths& r : g_row_widths) {
    if (r.rx == rx && r.ry == ry) return r.width;
  }
  RowWidths& r = g_row_widths[g_next_row_widths];
  g_next_row_widths = (g_next_row_widths + 1) % 4;
  r.rx = rx;
  r.ry = ry;
  for (int32_t dy = 0; dy <= ry; ++dy) r.width[dy] = row_half_width(rx, ry, dy);
  return r.width;
}
}  // namespace

void draw_rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, RectOp op) {
  const DriverState& s = state();
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int16_t cx1 = std::max(x1, s.window.x1), cx2 = std::min(x2, s.window.x2);
  const int16_t cy1 = std::max(y1, s.window.y1), cy2 = std::min(y2, s.window.y2);
  if (cx1 > cx2 || cy1 > cy2) return;
  const int32_t sx1 = screen_x(cx1), sx2 = screen_x(cx2);
  const int32_t sy1 = std::max(screen_y(cy1), s.clip.y1), sy2 = std::min(screen_y(cy2), s.clip.y2);
  const PlaneOp plane_op = op_for(op);
  plane_op.block(sy1, sy2, sx1, sx2, s.clip);
}

void draw_ellipse(int16_t x, int16_t y, int16_t x_radius, int16_t y_radius, bool filled) {
  const DriverState& s = state();
  const int32_t urx = std::abs(int32_t(x_radius)), ury = std::abs(int32_t(y_radius));
  if (urx == 0 || ury == 0) return;
  if (int32_t(x) + urx < s.window.x1 || int32_t(x) - urx > s.window.x2 ||
      int32_t(y) + ury < s.window.y1 || int32_t(y) - ury > s.window.y2) {
    return;
  }
  const int32_t cx = screen_x(x), cy = screen_y(y);
  const int32_t rx = scale(urx), ry = scale(ury);
  const PlaneOp op = PlaneOp::pen();
  // Each row once, and within a row each pixel once: left and right runs,
  // or one run across the middle when they meet.
  auto row = [&](int32_t dy, int32_t lo, int32_t hi) {
    for (int32_t r : {cy + dy, cy - dy}) {
      if (lo == 0) {
        op.span(r, cx - hi, cx + hi, s.clip);
      } else {
        op.span(r, cx - hi, cx - lo, s.clip);
        op.span(r, cx + lo, cx + hi, s.clip);
      }
      if (dy == 0) break;
    }
  };
  const int32_t* widths = remembered_row_widths(rx, ry);
  auto width = [&](int32_t dy) { return widths ? widths[dy] : row_half_width(rx, ry, dy); };
  int32_t hi = width(0);
  for (int32_t dy = 0; dy <= ry; ++dy) {
    const int32_t next = dy < ry ? width(dy + 1) : -1;
    const bool visible = (cy + dy >= s.clip.y1 && cy + dy <= s.clip.y2) ||
                         (cy - dy >= s.clip.y1 && cy - dy <= s.clip.y2);
    if (visible) {
      // The outline of a row reaches from where the next row ends to its own end.
      const int32_t lo = filled || next < 0 ? 0 : std::min(next + 1, hi);
      row(dy, lo, hi);
    }
    hi = next;
  }
}

void draw_grid_dots(int16_t spacing, int16_t x_offset, int16_t y_offset) {
  const DriverState& s = state();
  if (spacing <= 0) return;
  const int16_t columns = int16_t(int16_t(s.window.x2 - s.window.x1 - x_offset) / spacing + 1);
  const int16_t rows = int16_t(int16_t(s.window.y2 - s.window.y1 - y_offset) / spacing + 1);
  if (columns <= 0 || rows <= 0) return;
  const PlaneOp op = PlaneOp::pen();
  // The bytes of one row of dots, the same for every row: dots that share
  // a byte go out in one write.
  // The columns lie on the screen, in at most one entry per byte of a row.
  struct DotByte {
    int32_t byte;
    uint8_t mask;
  };
  std::array<DotByte, kBytesPerRow> dot_bytes;
  int bytes = 0;
  for (int32_t i = 0; i < columns; ++i) {
    const int32_t sx = screen_x(int32_t(s.window.x1) + x_offset + i * spacing);
    if (sx < s.clip.x1 || sx > s.clip.x2) continue;
    if (bytes == 0 || dot_bytes[bytes - 1].byte != (sx >> 3)) dot_bytes[bytes++] = {sx >> 3, 0};
    dot_bytes[bytes - 1].mask = uint8_t(dot_bytes[bytes - 1].mask | (0x80 >> (sx & 7)));
  }
  for (int32_t j = 0; j < rows; ++j) {
    const int32_t sy = screen_y(int32_t(s.window.y1) + y_offset + j * spacing);
    if (sy < s.clip.y1 || sy > s.clip.y2) continue;
    const uint16_t row = row_offset(sy);
    for (int k = 0; k < bytes; ++k) op.put(uint16_t(row + dot_bytes[k].byte), dot_bytes[k].mask);
  }
}

void draw_bitmap(dos::FarPtr bitmap, int16_t height, int16_t width_bytes, int16_t dx, int16_t dy) {
  DriverState& s = state();
  s.position = {int16_t(s.position.x + dx), int16_t(s.position.y + dy)};
  if (height <= 0 || width_bytes <= 0) return;
  const uint8_t* image = dos::linear(bitmap, uint32_t(height) * uint32_t(width_bytes));
  if (image == nullptr) return;
  const int32_t left = screen_x(s.position.x), top = screen_y(s.position.y);
  const PlaneOp op = PlaneOp::pen();
  for (int32_t r = 0; r < height; ++r) {
    op.bits(left, top + r, image + r * width_bytes, width_bytes, s.clip);
  }
}

}  // namespace grdrva
