/*
 * Finds the copper under a point and decides whether the track being drawn may end there.
 * end_check asks object_at, then compares net names through the references both sides carry. It
 * shares the routing state and can write to it: a run without a net adopts the named one it meets,
 * so a true result may have changed track records.
 */
#include "routing/end_check.h"

#include <cstring>

#include "board/board_buffers.h"
#include "board/pad_hit_test.h"
#include "board/pad_record.h"
#include "board/pad_reference.h"
#include "board/segment_hit_test.h"
#include "routing/net_references.h"

namespace routing {

RouteObject object_at(BoardPoint p, uint8_t layer_code, uint16_t older_than) {
  RouteObject o;
  const uint16_t pad = board::pad_hit_test(p.y, p.x, layer_code);
  if (pad != board::kNoRecord) {
    o.kind = StartKind::kPad;
    o.reference = pad;
    return o;
  }
  const board::SegmentHit hit = board::segment_hit_test(p.y, p.x, layer_bit(layer_code));
  // Records from older_than on belong to the run being drawn, which must not count as something
  // met.
  if (hit.index == board::kNoSegment || hit.index >= older_than) return o;
  const board::PointRecord first = board::point_record(board::kTrackBuffer, hit.index);
  o.segment = hit.index;
  if (first.point_kind() >= board::kCopperFill) {
    o.kind = StartKind::kFill;
    return o;
  }
  o.kind = StartKind::kTrack;
  const uint16_t ref = net_reference(first);
  o.reference = board::is_pad_reference(ref) ? ref : 0;
  return o;
}

bool end_check(BoardPoint p, uint8_t layer_code) {
  RoutingState& r = routing_state();
  const RouteObject o = object_at(p, layer_code, r.first_record);
  if (o.kind == StartKind::kNothing || o.kind == StartKind::kFill) return true;
  const uint8_t* theirs = reference_net_name(o.reference);
  if (r.start_reference == 0) {
    if (!blank_net_name(theirs)) {
      r.start_reference = o.reference;
      const uint16_t count = board::board_state().track_count;
      for (uint16_t i = r.first_record; i < count; ++i)
        board::point_record(board::kTrackBuffer, i).set_reference_word(o.reference);
    }
    return true;
  }
  // Equal references lead to the same net name, so nothing needs comparing.
  if (o.kind == StartKind::kTrack && o.reference == r.start_reference) return true;
  const uint8_t* ours = reference_net_name(r.start_reference);
  if (blank_net_name(ours) || blank_net_name(theirs)) return true;
  // Names are compared over their full fixed width; no terminator is relied on.
  return std::memcmp(ours, theirs, board::kNetNameChars) == 0;
}

}  // namespace routing
