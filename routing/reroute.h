#pragma once
// Re-route: a track drawn from a point of an existing track back onto the
// same track replaces the stretch between the two points.
#include "routing/manual_routing.h"

namespace routing {

// The context recorded at Begin: an old track segment under `p` on the
// layer, or else, when a pad lies under `p`, an old segment of a non-zero
// reference word over the pad's centre on a layer of the pad's mask.
RerouteContext find_reroute_context(BoardPoint p, uint8_t layer_code);

// At the end of a track with a re-route context: when its end lies on an
// old segment of the context's reference word (or on a pad with such a
// segment over its centre), the new track replaces the old stretch between
// its two ends if both lie on one run, or, if they lie on two runs already
// joined by copper, would close a loop and is removed. Two runs not yet
// joined are joined by the new track as it stands.
void apply_reroute();

}  // namespace routing
