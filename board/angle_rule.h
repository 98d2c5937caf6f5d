#pragma once
// The angle rule: every drawn track, edge and zone-outline segment is
// horizontal, vertical or at 45 degrees. Manual routing, outline drawing and
// the board redraw all straighten the second vertex with this one rule and
// store the result in its record.
#include <cstdint>

#include "board/byte_helpers.h"

namespace board {

namespace angle_rule_detail {
// |a - b| of two coordinates, held in 32 bits so that opposite corners of
// the 16-bit range do not wrap.
inline int32_t distance(int16_t a, int16_t b) {
  const int32_t d = int32_t(a) - int32_t(b);
  return d < 0 ? -d : d;
}

// p moved by `d` towards q.
inline int16_t towards(int16_t p, int16_t q, int32_t d) {
  return wrap16_signed(p >= q ? int32_t(p) - d : int32_t(p) + d);
}
}  // namespace angle_rule_detail

// Moves the second vertex (qy, qx) of the segment from (py, px): with d1 and
// d2 the distances along Y and along X, nothing changes when either is 0 or
// they are equal; otherwise the shorter distance is dropped when the longer
// one is at least twice it, and else the longer one is cut to the shorter
// (45 degrees), keeping Q on the side of P it was on. Coordinates are signed
// mils and compared as such, so a segment across 0 keeps its direction.
inline void apply_angle_rule(int16_t py, int16_t px, int16_t* qy, int16_t* qx) {
  using angle_rule_detail::distance;
  using angle_rule_detail::towards;
  const int32_t d1 = distance(py, *qy), d2 = distance(px, *qx);
  if (d1 == 0 || d2 == 0 || d1 == d2) return;
  if (d1 < d2) {
    if (d2 >= 2 * d1)
      *qy = py;
    else
      *qx = towards(px, *qx, d1);
  } else {
    if (d1 >= 2 * d2)
      *qx = px;
    else
      *qy = towards(py, *qy, d2);
  }
}

}  // namespace board
