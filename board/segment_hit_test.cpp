/*
 * Finds which joined pair of point records passes over a board point. Both searches walk their
 * buffer upwards and stop at the first hit, so where segments overlap the lower index wins. The
 * arithmetic sits in the coordinate overload of segment_passes_over; the index overload puts the
 * join, via and layer conditions in front of it, and segment_hit_test runs that overload over the
 * track buffer.
 */
#include "board/segment_hit_test.h"

#include <algorithm>
#include <cstdlib>

#include "board/board_buffers.h"

namespace board {
namespace {

bool in_mask(uint16_t mask, uint8_t layer_code) { return (mask >> (layer_code & 0x0F)) & 1; }

// v in [low - h, high + h), low and high in either order.
bool within(int32_t v, int32_t a, int32_t b, int32_t h) {
  // Half open: with ends 10 and 50 and h = 5, a value of 5 is inside and 55 is outside.
  return std::min(a, b) - h <= v && v < std::max(a, b) + h;
}

}  // namespace

bool segment_passes_over(int16_t ay, int16_t ax, int16_t by, int16_t bx, int16_t py, int16_t px,
                         int32_t h) {
  // Widened before subtracting, as a difference such as 30000 - (-30000) does not fit in 16 bits.
  const int32_t y = py, x = px, y1 = ay, x1 = ax, y2 = by, x2 = bx;
  if (y1 == y2) return within(x, x1, x2, h) && std::abs(y - y1) < h;
  if (x1 == x2) return within(y, y1, y2, h) && std::abs(x - x1) < h;
  const bool along_y = std::abs(y2 - y1) > std::abs(x2 - x1);
  if (along_y ? !within(y, y1, y2, h) : !within(x, x1, x2, h)) return false;
  const int32_t dy = y - y1, dx = x - x1;
  const bool same_way = (y2 > y1) == (x2 > x1);
  // From (0, 0) to (100, 100) the point (50, 53) gives 50 - 53 = -3, a hit for h of 4 or more.
  // This is the offset along one axis, about 1.4 times the perpendicular distance.
  return std::abs(same_way ? dy - dx : dy + dx) < h;
}

uint16_t outline_hit_test(PointBuffer which, int16_t y, int16_t x) {
  const uint16_t count = point_count(which);
  for (uint32_t i = 0; i + 1 < count; ++i) {
    const PointRecord a = point_record(which, uint16_t(i));
    const PointRecord b = point_record(which, uint16_t(i + 1));
    if (b.join_flag() && segment_passes_over(a.y(), a.x(), b.y(), b.x(), y, x, kOutlineHitMils))
      return uint16_t(i);
  }
  return kNoSegment;
}

bool segment_passes_over(uint16_t index, int16_t y, int16_t x, uint16_t layer_mask) {
  if (uint32_t(index) + 1 >= board_state().track_count) return false;
  uint8_t* const tracks = point_buffer(kTrackBuffer);
  const PointRecord a{{tracks, uint32_t(index) * kPointRecordBytes}};
  const PointRecord b{{tracks, (uint32_t(index) + 1) * kPointRecordBytes}};
  if (!b.join_flag()) return false;
  if (a.y() == b.y() && a.x() == b.x() && a.layer_code() != b.layer_code()) {
    // Rounds down: size 45 gives 22, so an offset of 21 hits and 22 misses.
    const int32_t half = a.width() / 2;
    return (in_mask(layer_mask, a.layer_code()) || in_mask(layer_mask, b.layer_code())) &&
           std::abs(int32_t(y) - a.y()) < half && std::abs(int32_t(x) - a.x()) < half;
  }
  // The added 1 lets a record of width 0 still be hit exactly on its line, where the offset is 0
  // and h is 1.
  return in_mask(layer_mask, b.layer_code()) &&
         segment_passes_over(a.y(), a.x(), b.y(), b.x(), y, x, a.width() / 2 + 1);
}

SegmentHit segment_hit_test(int16_t y, int16_t x, uint16_t layer_mask, uint16_t start) {
  const uint16_t count = board_state().track_count;
  uint8_t* const tracks = point_buffer(kTrackBuffer);  // once: the test walks the whole buffer
  for (uint32_t i = start; i + 1 < count; ++i) {
    const PointRecord b{{tracks, (i + 1) * kPointRecordBytes}};
    if (b.join_flag() && segment_passes_over(uint16_t(i), y, x, layer_mask))
      return {uint16_t(i), b.layer_code()};
  }
  return {kNoSegment, 0};
}

}  // namespace board
