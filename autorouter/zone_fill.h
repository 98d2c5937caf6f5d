#pragma once
// Zone filling: the area the zone outlines enclose around the seed point
// is flooded in the routing grid and written to the track buffer as fill
// strokes one grid pitch apart, of the zone's type: copper (joining the
// seed pad's net), forbidden (closed to routing) or no via.
#include <cstdint>

namespace autorouter {

enum ZoneType : uint8_t { kCopperZone = 4, kForbiddenZone = 5, kNoViaZone = 6 };

// Fills the zone around (seed_y, seed_x) with `zone_type` strokes. Without
// the work memory: "Not Enough Memory for Zone Building! " and nothing
// changes. Otherwise the zone outlines are discarded at the end, filled or
// not; a blocked seed, a seed outside the window or no outline at all
// sounds the error beep and writes nothing; a track buffer too full for
// the strokes gives the capacity message and keeps none of them.
void fill_zone(uint8_t zone_type, int16_t seed_y, int16_t seed_x);

// The fill box in cells and the flood over it: repeated raster sweeps, in
// place in the grid, until one marks no cell. Every cell that is marked
// gets byte 0A (and, with `progress`, its mark on the screen).
struct FillBox {
  int32_t ymin, ymax, xmin, xmax;
};
void flood(const FillBox& box, uint8_t layer, bool progress);
// Marks one cell when it is inside the window, on the fill layer and not
// blocked; true when it did.
bool mark_fill_cell(int32_t y, int32_t x, uint8_t layer, bool progress);

// The identifier the fill records carry: the zone net pad's offset, or
// (no net) the track-record count, 2 for an empty buffer, moved on while
// another fill or a pad already has that value, so that Delete Zone of one
// fill never takes another with it.
uint16_t fill_identifier(uint16_t zone_net_pad);

}  // namespace autorouter
