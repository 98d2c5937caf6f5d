#pragma once
// Routing one link: the connection set-up, up to four attempts from
// alternating ends with a tight and then a loose limit, the trace back into
// a new track appended to the track buffer as a hand-routed track would be,
// and the link's state and the statistics afterwards.
#include <cstdint>

namespace autorouter {

// The net-dependent parameters for a connection from `pad_a`: width, via,
// isolations, layer pair, strategy and target mode, from the net pattern
// record of its net or the defaults. Sets the rebuild flag when the pair or
// a clearance sum changed. `load` loads the strategy of the pass.
void setup_connection(uint16_t pad_a, bool load = true);

enum class RouteOutcome : uint8_t { kRouted, kFailed, kAborted, kOutside };

// The whole treatment of link `index` of the link list (its state must be
// 0): block check, attempts, trace back, the link's state, the statistics
// and the beeps.
RouteOutcome route_link(uint16_t index);

constexpr uint16_t kNoLink = 0xFFFF;
// Routes between two pads (what route_link does for a link's pads; with
// `link` the link's ratsnest line is shown while it is worked on). On
// success `*first_vertex` is the index of the new track's first record.
RouteOutcome route_pads(uint16_t pad_a, uint16_t pad_b, uint16_t* first_vertex,
                        uint16_t link = kNoLink);

}  // namespace autorouter
