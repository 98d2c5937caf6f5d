#pragma once
// The clearances of the connection being routed. From its track width W,
// via diameter V and the three isolations, four sums (board units) say how
// far from an item's edge a new track centre or a new via centre must stay;
// each item's half-extents in cells follow from its half size and the sums.
#include <cstdint>

namespace autorouter {

struct ClearanceSums {
  int32_t track_to_track = 0;   // W/2 + Lin to Lin
  int32_t track_to_copper = 0;  // W/2 + Lin to Via
  int32_t via_to_track = 0;     // V/2 + Lin to Via
  int32_t via_to_copper = 0;    // V/2 + Via to Via
  friend bool operator==(const ClearanceSums&, const ClearanceSums&) = default;
};
ClearanceSums clearance_sums(uint16_t track_width, uint16_t via_size, const uint16_t isolation[3]);

// Half-extents in cells along one axis: the copper itself, where a new
// track centre may not go, where a new via centre may not go.
struct AxisExtents {
  int32_t copper, track, via;
};
// For a pad or a via: half size plus the copper sums.
AxisExtents copper_item_extents(int32_t half_size, const ClearanceSums& sums, uint16_t pitch);
// For an orthogonal track of half width `half_width`.
AxisExtents track_extents(int32_t half_width, const ClearanceSums& sums, uint16_t pitch);
// For a diagonal track: the extents measured along X of a 45-degree band.
// The perpendicular distance to a diagonal line is the X distance divided
// by the square root of 2, so the whole clearance (half width and sum) is
// scaled by 1,415/1,000 before the division by the pitch; a cell just
// beyond the band then keeps the full clearance at any pitch.
AxisExtents diagonal_track_extents(int32_t half_width, const ClearanceSums& sums, uint16_t pitch);

constexpr int32_t kDiagonalScaleNumerator = 1415;
constexpr int32_t kDiagonalScaleDenominator = 1000;

}  // namespace autorouter
