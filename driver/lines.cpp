// Thin lines: solid, dashed and open-ended.
#include "lines.h"

#include <algorithm>
#include <cstdlib>

#include "pixels.h"

namespace grdrva {

namespace {
enum : unsigned { kLeft = 1, kRight = 2, kAbove = 4, kBelow = 8 };

unsigned outcode(int64_t x, int64_t y, const Box& b) {
  unsigned code = 0;
  if (x < b.x1)
    code |= kLeft;
  else if (x > b.x2)
    code |= kRight;
  if (y < b.y1)
    code |= kAbove;
  else if (y > b.y2)
    code |= kBelow;
  return code;
}

// a + (b - a) * num / den, rounded to the nearest integer.
int64_t interpolate(int64_t a, int64_t b, int64_t num, int64_t den) {
  int64_t n = (b - a) * num;
  if (den < 0) {
    n = -n;
    den = -den;
  }
  const int64_t q = n >= 0 ? (2 * n + den) / (2 * den) : -((-2 * n + den) / (2 * den));
  return a + q;
}

// The pixels of a thin line, visited once each: neighbours in the same byte
// go out in one read-modify-write, since or, and and exclusive-or of
// distinct pixels give the same byte one by one or together.
class PixelRun {
 public:
  PixelRun(const PlaneOp& op, const Box& clip) : op_(op), clip_(clip) {}
  PixelRun(const PixelRun&) = delete;
  PixelRun& operator=(const PixelRun&) = delete;
  ~PixelRun() { flush(); }
  void add(int32_t x, int32_t y) {
    if (!clip_.contains(x, y)) return;
    const int32_t offset = row_offset(y) + (x >> 3);
    if (offset != offset_) {
      flush();
      offset_ = offset;
    }
    mask_ = uint8_t(mask_ | (0x80 >> (x & 7)));
  }

 private:
  void flush() {
    if (offset_ >= 0) op_.put(uint16_t(offset_), mask_);
    mask_ = 0;
  }
  const PlaneOp& op_;
  const Box& clip_;
  int32_t offset_ = -1;
  uint8_t mask_ = 0;
};

// The solid line of step_line when both ends lie inside the clip box, so
// every pixel does: the byte offset and the pixel's bit are stepped along
// with the line, and neighbours in one byte are merged as PixelRun merges
// them (the same bytes with the same masks in the same order).
[[gnu::noinline]] void step_inside(const PlaneOp& op, int32_t x1, int32_t y1, int32_t x2,
                                   int32_t y2, int32_t steps) {
  if (!op.draws()) return;
  const int32_t dx = x2 >= x1 ? x2 - x1 : x1 - x2, dy = y2 >= y1 ? y2 - y1 : y1 - y2;
  const bool right = x2 >= x1;
  const int32_t row_step = y2 >= y1 ? int32_t(kBytesPerRow) : -int32_t(kBytesPerRow);
  int32_t offset = row_offset(y1) + (x1 >> 3);
  uint8_t bit = uint8_t(0x80 >> (x1 & 7));
  // Every pixel lies in a byte of its own row, none merge: vertical lines
  // and lines at 45 degrees, the most common after horizontal ones.
  if (dx == 0 || dx == dy) {
    op.reserve(uint32_t(steps) + 1);
    for (int32_t i = 0; i <= steps; ++i) {
      op.put_reserved(uint16_t(offset), bit);
      offset += row_step;
      if (dx == 0) continue;
      if (right) {
        bit = uint8_t(bit >> 1);
        if (bit == 0) {
          bit = 0x80;
          ++offset;
        }
      } else {
        bit = uint8_t(bit << 1);
        if (bit == 0) {
          bit = 0x01;
          --offset;
        }
      }
    }
    return;
  }
  const bool x_major = dx >= dy;
  const int32_t major = x_major ? dx : dy, minor = x_major ? dy : dx;
  int32_t err = 2 * minor - major;
  uint8_t mask = 0;
  auto step_x = [&] {
    bit = right ? uint8_t(bit >> 1) : uint8_t(bit << 1);
    if (bit == 0) {
      op.put(uint16_t(offset), mask);
      mask = 0;
      offset += right ? 1 : -1;
      bit = right ? 0x80 : 0x01;
    }
  };
  auto step_y = [&] {
    op.put(uint16_t(offset), mask);
    mask = 0;
    offset += row_step;
  };
  for (int32_t i = 0; i <= steps; ++i) {
    mask = uint8_t(mask | bit);
    if (err > 0) {
      if (x_major)
        step_y();
      else
        step_x();
      err -= 2 * major;
    }
    err += 2 * minor;
    if (x_major)
      step_x();
    else
      step_y();
  }
  op.put(uint16_t(offset), mask);
}

// Bresenham from (x1, y1) to (x2, y2) in screen pixels. `skip` pixels of
// the dash pattern lie before the first one (cut off by clipping).
void step_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, LineStyle style, int32_t skip,
               bool drop_last) {
  const DriverState& s = state();
  const PlaneOp op = PlaneOp::pen();
  const int32_t dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int32_t sx = x2 >= x1 ? 1 : -1;
  int32_t steps = dx > dy ? dx : dy;
  if (drop_last) {
    if (steps == 0) return;
    --steps;
  }
  if (dy == 0 && style != LineStyle::kDashed) {
    const int32_t last = x1 + sx * steps;
    op.span(y1, sx > 0 ? x1 : last, sx > 0 ? last : x1, s.clip);
    return;
  }
  if (style != LineStyle::kDashed && s.clip.contains(x1, y1) && s.clip.contains(x2, y2)) {
    step_inside(op, x1, y1, x2, y2, steps);
    return;
  }
  PixelRun run(op, s.clip);
  walk_line(x1, y1, x2, y2, steps, [&](int32_t i, int32_t x, int32_t y) {
    if (style != LineStyle::kDashed || ((i + skip) & 2) == 0) run.add(x, y);
  });
}
}  // namespace

bool clip_segment(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, const Box& box) {
  if (box.contains(x1, y1) && box.contains(x2, y2)) return true;
  int64_t ax = x1, ay = y1, bx = x2, by = y2;
  unsigned ca = outcode(ax, ay, box), cb = outcode(bx, by, box);
  while (ca | cb) {
    if (ca & cb) return false;
    const unsigned out = ca ? ca : cb;
    int64_t x, y;
    if (out & kAbove) {
      y = box.y1;
      x = interpolate(ax, bx, y - ay, by - ay);
    } else if (out & kBelow) {
      y = box.y2;
      x = interpolate(ax, bx, y - ay, by - ay);
    } else if (out & kLeft) {
      x = box.x1;
      y = interpolate(ay, by, x - ax, bx - ax);
    } else {
      x = box.x2;
      y = interpolate(ay, by, x - ax, bx - ax);
    }
    if (out == ca) {
      ax = x;
      ay = y;
      ca = outcode(ax, ay, box);
    } else {
      bx = x;
      by = y;
      cb = outcode(bx, by, box);
    }
  }
  x1 = int32_t(ax);
  y1 = int32_t(ay);
  x2 = int32_t(bx);
  y2 = int32_t(by);
  return true;
}

namespace {
// A solid or open-ended line whose ends lie inside the window, while the
// window lands whole on the screen at divisor 1: what step_line does with
// it, without the clipping, the mapping through the divisor and the cut to
// the clip box, none of which changes such a line. False for any other line.
bool draw_inside(const DriverState& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                 LineStyle style) {
  if (style == LineStyle::kDashed || !s.clip_is_window) return false;
  const Box window{s.window.x1, s.window.y1, s.window.x2, s.window.y2};
  if (!window.contains(x1, y1) || !window.contains(x2, y2)) return false;
  const int32_t to_x = s.origin.x - s.window.x1, to_y = s.origin.y - s.window.y1;
  const int32_t ax = x1 + to_x, ay = y1 + to_y, bx = x2 + to_x, by = y2 + to_y;
  const PlaneOp op = PlaneOp::pen();
  const int32_t dx = std::abs(bx - ax), dy = std::abs(by - ay);
  int32_t steps = dx > dy ? dx : dy;
  if (style == LineStyle::kOpenEnd) {
    if (steps == 0) return true;
    --steps;
  }
  if (dy == 0) {
    const int32_t last = bx >= ax ? ax + steps : ax - steps;
    op.span_inside(ay, std::min(ax, last), std::max(ax, last));
  } else {
    step_inside(op, ax, ay, bx, by, steps);
  }
  return true;
}
}  // namespace

namespace {
// Any other line: cut to the window, mapped, stepped and cut to the clip box.
[[gnu::noinline]] void draw_line_clipped(int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                                         LineStyle style) {
  const DriverState& s = state();
  const Box window{s.window.x1, s.window.y1, s.window.x2, s.window.y2};
  int32_t cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
  if (clip_segment(cx1, cy1, cx2, cy2, window)) {
    const int32_t ax = screen_x(cx1), ay = screen_y(cy1);
    // The dash pattern keeps its phase from the unclipped start.
    int32_t skip = 0;
    if (style == LineStyle::kDashed) {
      const int32_t skip_x = std::abs(ax - screen_x(x1)), skip_y = std::abs(ay - screen_y(y1));
      skip = skip_x > skip_y ? skip_x : skip_y;
    }
    const bool end_kept = cx2 == x2 && cy2 == y2;
    step_line(ax, ay, screen_x(cx2), screen_y(cy2), style, skip,
              style == LineStyle::kOpenEnd && end_kept);
  }
}
}  // namespace

void draw_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, LineStyle style) {
  DriverState& s = state();
  if (!draw_inside(s, x1, y1, x2, y2, style)) draw_line_clipped(x1, y1, x2, y2, style);
  s.position = {x2, y2};
}

void draw_line_by(int16_t dx, int16_t dy, LineStyle style) {
  const Point from = state().position;
  draw_line(from.x, from.y, int16_t(from.x + dx), int16_t(from.y + dy), style);
}

}  // namespace grdrva
