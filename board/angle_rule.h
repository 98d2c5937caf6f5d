#pragma once
// The angle rule: every drawn track, edge and zone-outline segment is
// horizontal, vertical or at 45 degrees. Manual routing, outline drawing and
// the board redraw all straighten the second vertex with this one rule and
// store the result in its record.
#include <cstdint>

namespace board {

// Moves the second vertex (qy, qx) of the segment from (py, px): with d1 and
// d2 the distances along Y and along X, nothing changes when either is 0 or
// they are equal; otherwise the shorter distance is dropped when the longer
// one is at least twice it, and else the longer one is cut to the shorter
// (45 degrees), keeping Q on the side of P it was on. Coordinates are signed
// mils and compared as such, so a segment across 0 keeps its direction.
void apply_angle_rule(int16_t py, int16_t px, int16_t* qy, int16_t* qx);

}  // namespace board
