// Clearance sums and item extents.
#include "autorouter/clearances.h"

namespace autorouter {

// Turns track width, via size and isolations into clearance sums, and these into reaches in whole
// grid cells, rounded down at each division.
ClearanceSums clearance_sums(uint16_t track_width, uint16_t via_size, const uint16_t isolation[3]) {
  ClearanceSums s;
  s.track_to_track = (track_width >> 1) + isolation[0];
  s.track_to_copper = (track_width >> 1) + isolation[1];
  s.via_to_track = (via_size >> 1) + isolation[1];
  s.via_to_copper = (via_size >> 1) + isolation[2];
  return s;
}

// With half size 30, a track sum of 20 and pitch 25, the copper reaches 1 cell and the track
// clearance 2.
AxisExtents copper_item_extents(int32_t half_size, const ClearanceSums& sums, uint16_t pitch) {
  return {half_size / pitch, (half_size + sums.track_to_copper) / pitch,
          (half_size + sums.via_to_copper) / pitch};
}

AxisExtents track_extents(int32_t half_width, const ClearanceSums& sums, uint16_t pitch) {
  return {half_width / pitch, (half_width + sums.track_to_track) / pitch,
          (half_width + sums.via_to_track) / pitch};
}

AxisExtents diagonal_track_extents(int32_t half_width, const ClearanceSums& sums, uint16_t pitch) {
  const auto scaled = [](int32_t v) {
    // Multiplies first: 100 gives 141, whereas 1415 / 1000 in integers would be just 1.
    return v * kDiagonalScaleNumerator / kDiagonalScaleDenominator;
  };
  return {scaled(half_width) / pitch, scaled(half_width + sums.track_to_track) / pitch,
          scaled(half_width + sums.via_to_track) / pitch};
}

}  // namespace autorouter
