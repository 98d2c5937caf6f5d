#pragma once
// Drawing the board's items into the routing grid as obstacles, each with
// the clearances of the connection in force (router_state().sums): where a
// new track centre may not go the cells are blocked, where a new via centre
// may not go they lose the via moves, and the copper itself carries its
// obstacle kind.
#include <cstdint>

namespace autorouter {

// The cell of a board coordinate: the unsigned division by the pitch.
int32_t cell_of(int16_t v);
// True when the coordinate is not on a grid point.
bool off_grid(int16_t v);

// A pad of the module buffer on each of its layers in the pair, with
// `kind` as the state of its copper (1 for an obstacle).
void draw_pad(uint16_t pad_reference, uint8_t kind);
// The via whose first record is track record `first` (its successor is on
// another layer), on every layer of its range that is in the pair.
void draw_via(uint16_t first);
// The segment from track record `first` to `first + 1`, obstacle family.
void draw_track_segment(uint16_t first);
// Segment drawing from the values themselves: the obstacle family, the
// board edge (kind 7 on the centre line, never changed later) or a zone
// outline (only the centre line, kind 8, no clearance). A `point_kind` of
// 6 (no-via fill) keeps only vias out.
enum class SegmentFamily : uint8_t { kObstacle, kEdge, kOutline };
void draw_segment(int16_t y1, int16_t x1, int16_t y2, int16_t x2, uint8_t layer, uint16_t width,
                  uint8_t point_kind, SegmentFamily family);
// Every segment and via of the track buffer from record `first` to its end
// whose box, widened by its clearances, meets the window.
void draw_tracks_from(uint16_t first);
// The board edge, as tracks of width 1 with kind 7 on both layers.
void draw_edge();
// Copper free texts: their boxes blocked on their layers.
void draw_copper_texts();
// Every pad of every module as an obstacle. While a Copper zone with a net
// is built, that net's pads are left out.
void draw_all_pads();
// Whether the zone being built leaves out the pads of this net or the
// tracks of this reference word.
bool zone_skips_pad(uint16_t pad_reference);
bool zone_skips_track(uint16_t reference_word);

}  // namespace autorouter
