#include "board/angle_rule.h"

#include "board/byte_helpers.h"

namespace board {
namespace {

// |a - b| of two coordinates, held in 32 bits so that opposite corners of
// the 16-bit range do not wrap.
int32_t distance(int16_t a, int16_t b) {
  const int32_t d = int32_t(a) - int32_t(b);
  return d < 0 ? -d : d;
}

// p moved by `d` towards q.
int16_t towards(int16_t p, int16_t q, int32_t d) {
  return wrap16_signed(p >= q ? int32_t(p) - d : int32_t(p) + d);
}

}  // namespace

void apply_angle_rule(int16_t py, int16_t px, int16_t* qy, int16_t* qx) {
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
