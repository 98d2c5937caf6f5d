#pragma once
// The target of a track started on a pad: the pad's unrouted links offered
// one after another from the link list, and the link marked routed when the
// track reaches its second pad.
#include <cstdint>

#include "routing/manual_routing.h"

namespace routing {

// Offers the unrouted links of `pad` in link-list order with
// " Press Any Key to Select Other Target, Escape to Exit. ": each is shown
// as a yellow line (exclusive-or) to its other pad until a key; Escape
// keeps the link shown as the target, any other key offers the next one,
// and after the last a key starts again from the first, where Escape ends
// with no target. A pad without unrouted links ends at once.
RouteTarget choose_target(uint16_t pad);

// The net pattern record of the target's net gives the current widths and
// isolations; without one the defaults do.
void apply_target_parameters(const RouteTarget& target);

// The track reached pad `pad`: when it is the target's second pad and the
// link is not routed yet, the link becomes routed (its ratsnest line
// erased), Links grows by 1 and Routes falls by 1 (not below 0), the
// statistics line is shown and the done beep sounds.
void reached_pad(RouteTarget& target, uint16_t pad);

// The guide line from `from` to the target's second pad (exclusive-or).
void draw_guide_line(const RouteTarget& target, BoardPoint from);

}  // namespace routing
