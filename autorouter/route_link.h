#pragma once
// Routing one link: the connection set-up, up to four attempts from
// alternating ends with a tight and then a loose limit, the trace back into
// a new track appended to the track buffer as a hand-routed track would be,
// and the link's state and the statistics afterwards.
#include <cstdint>

namespace autorouter {

// A link record of the net buffer's link list (8 bytes from byte 28,672):
// pad A, pad B, link key, shown flag, routing state.
constexpr uint16_t kLinkListOffset = 28672;
constexpr uint16_t kLinkBytes = 8;
enum LinkState : uint8_t { kLinkUnrouted = 0, kLinkRouted = 1, kLinkFailed = 2, kLinkOutside = 3 };

struct LinkFields {
  uint16_t pad_a, pad_b, key;
  uint8_t shown, state;
};
LinkFields read_link(uint16_t index);
void write_link(uint16_t index, const LinkFields& link);
uint16_t link_total();

// The net-dependent parameters for a connection from `pad_a`: width, via,
// isolations, layer pair, strategy and target mode, from the net pattern
// record of its net or the defaults. Sets the rebuild flag when the pair or
// a clearance sum changed. `load` loads the strategy of the pass.
void setup_connection(uint16_t pad_a, bool load = true);

enum class RouteOutcome : uint8_t { kRouted, kFailed, kAborted, kOutside };

// The whole treatment of link `index` (its state must be 0): block check,
// attempts, trace back, state, statistics and beeps.
RouteOutcome route_link(uint16_t index);

// Routes between two pads directly (what route_link does for a link's
// pads). On success `*first_vertex` is the index of the new track's first
// record.
RouteOutcome route_pads(uint16_t pad_a, uint16_t pad_b, uint16_t* first_vertex);

// Draws or erases (exclusive-or) the ratsnest line between two pads.
void toggle_link_line(uint16_t pad_a, uint16_t pad_b);

}  // namespace autorouter
