#pragma once
// Manual routing: a track drawn from the cursor vertex by vertex behind a
// rubber segment (edit mode 1), with vias from the layer pair, the end
// check against other nets, the target link offered from the start pad,
// and re-route of a loop on an existing track.
//
// While routing is active the last record of the track buffer is the
// rubber end, which follows the cursor; the new track's records run from
// `first_record` to the end of the buffer.
#include <cstdint>

#include "routing/command_helpers.h"

namespace routing {

constexpr uint8_t kRoutingMode = 1;

enum class StartKind : uint8_t { kNothing, kPad, kTrack, kFill };

struct RouteTarget {
  bool chosen = false;
  uint16_t first_pad = 0, second_pad = 0;  // the first is the start pad
  uint16_t link = 0;                       // its place in the link list
};

struct RerouteContext {
  bool recorded = false;
  uint16_t reference = 0;  // the old track's reference word
  uint16_t segment = 0;    // the old segment the new track starts on
  BoardPoint start{};
  uint8_t layer = 0;
};

struct RoutingState {
  bool active = false;
  uint8_t stage = 0;  // 1 just begun, 2 once a segment has been fixed
  uint16_t start_reference = 0;
  StartKind start_kind = StartKind::kNothing;
  RouteTarget target;
  RerouteContext reroute;
  uint16_t first_record = 0;
  // What follows the cursor: where the rubber end was put last, whether
  // the guide line is on the screen (and from where), and the redraw count
  // the pictures belong to.
  BoardPoint last_cursor{};
  bool guide_shown = false;
  BoardPoint guide_from{};
  uint16_t redraws = 0;
};
RoutingState& routing_state();

// Installs the track and cancel steps of edit mode 1.
void install_routing_mode();

// Handlers of the Routing bar and list and of the drawing bar: Begin and
// Other start a track or, while drawing, fix a vertex or place a via; End
// and New finish the track.
void routing_begin();
void routing_other();
void routing_end();
void routing_new();

// Ends a track in progress without finishing it: at stage 1 the new track
// goes, at stage 2 only its rubber end. Nothing when no track is drawn.
void cancel_route();

// Entering Routing from the top menu line: the board view, no plot frame,
// the automatic backup, the parameter panel, then the Routing bar.
void enter_routing();

}  // namespace routing
