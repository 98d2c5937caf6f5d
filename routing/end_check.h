#pragma once
// What lies at a point for manual routing, and the end check that keeps a
// hand-drawn track off copper of another named net.
#include <cstdint>

#include "routing/manual_routing.h"

namespace routing {

struct RouteObject {
  StartKind kind = StartKind::kNothing;
  uint16_t reference = 0;     // the pad, or the track's net reference
  uint16_t segment = 0xFFFF;  // the segment found (kTrack, kFill)
};

// A pad under the point on the layer, else an old track segment on the
// layer (one that lies before record `older_than`): its net reference, or
// fill. A reference word that names no pad counts as no net.
RouteObject object_at(BoardPoint p, uint8_t layer_code, uint16_t older_than);

// The end check at `p` on `layer_code` for the track being drawn: passes
// on nothing, on fill and on copper of the same net or of a blank name; a
// track with no net yet takes the net of a named object here (every record
// of the run being drawn). False on copper of another named net.
bool end_check(BoardPoint p, uint8_t layer_code);

}  // namespace routing
