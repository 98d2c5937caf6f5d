#include "board/segment_hit_test.h"

#include <algorithm>
#include <cstdlib>

#include "board/board_buffers.h"

namespace board {
namespace {

// Whether v lies in [low - h, high + h) for the two ends a and b.
bool within_range(int32_t v, int32_t a, int32_t b, int32_t h) {
  return v >= std::min(a, b) - h && v < std::max(a, b) + h;
}

bool segment_hit(const PointRecord& p, const PointRecord& q, int32_t y, int32_t x) {
  const int32_t h = p.width() / 2 + 1;
  const int32_t y0 = p.y(), x0 = p.x(), y1 = q.y(), x1 = q.x();
  if (y0 == y1) return within_range(x, x0, x1, h) && std::abs(y - y0) < h;
  if (x0 == x1) return within_range(y, y0, y1, h) && std::abs(x - x0) < h;
  const int32_t d1 = y - y0, d2 = x - x0;
  const bool along_y = std::abs(y1 - y0) > std::abs(x1 - x0);
  if (along_y ? !within_range(y, y0, y1, h) : !within_range(x, x0, x1, h)) return false;
  const bool rising = (y1 - y0 > 0) == (x1 - x0 > 0);
  return std::abs(rising ? d1 - d2 : d1 + d2) < h;
}

}  // namespace

SegmentHit segment_hit_test(int16_t y, int16_t x, uint16_t layer_mask, uint16_t start) {
  const uint16_t count = board_state().track_count;
  for (uint32_t i = start; i + 1 < count; ++i) {
    const PointRecord p = point_record(kTrackBuffer, uint16_t(i));
    const PointRecord q = point_record(kTrackBuffer, uint16_t(i + 1));
    if (q.join_flag() == 0) continue;
    const uint16_t p_bit = uint16_t(1u << p.layer_code()), q_bit = uint16_t(1u << q.layer_code());
    bool hit;
    if (p.y() == q.y() && p.x() == q.x() && p.layer_code() != q.layer_code()) {
      const int32_t half = p.width() / 2;
      hit = ((p_bit | q_bit) & layer_mask) != 0 && std::abs(int32_t(y) - p.y()) < half &&
            std::abs(int32_t(x) - p.x()) < half;
    } else {
      hit = (q_bit & layer_mask) != 0 && segment_hit(p, q, y, x);
    }
    if (hit) return {uint16_t(i), q.layer_code()};
  }
  return {};
}

uint16_t run_start(uint16_t index) {
  while (index > 0 && point_record(kTrackBuffer, index).join_flag() != 0) --index;
  return index;
}

uint16_t run_end(uint16_t index) {
  const uint16_t count = board_state().track_count;
  while (uint32_t(index) + 1 < count &&
         point_record(kTrackBuffer, uint16_t(index + 1)).join_flag() != 0)
    ++index;
  return index;
}

}  // namespace board
