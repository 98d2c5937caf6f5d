/*
 * Changes the width of existing track segments or deletes them, working from one remembered record
 * index. A command relies on select_segment having been called first; it tests that the index
 * still names a segment, acts on that segment, its run, its net or its zone, and goes back through
 * leave_to_object_bar even when there was nothing to do. Tracks are drawn exclusive-or, so drawing
 * a segment again with unchanged data removes its picture.
 */
#include "routing/route_editing.h"

#include "board/board_buffers.h"
#include "board/segment_hit_test.h"
#include "board/track_deletion.h"
#include "board/track_packing.h"
#include "board/track_runs.h"
#include "display/board_redraw.h"
#include "display/item_drawers.h"
#include "routing/command_helpers.h"
#include "routing/menu_tables_edit.h"
#include "routing/net_references.h"
#include "routing/route_parameters.h"
#include "shell/menu_engine.h"

namespace routing {
namespace {

uint16_t g_selected = board::kNoSegment;

// A segment is a pair of neighbouring records, and the second one's join flag ties them together.
// The sum is taken in 32 bits, so index 65535 gives 65536 and fails the count test instead of
// wrapping to 0.
bool segment_exists(uint16_t index) {
  return uint32_t(index) + 1 < board::board_state().track_count &&
         board::point_record(board::kTrackBuffer, uint16_t(index + 1)).join_flag();
}

board::PointRecord first_of(uint16_t index) {
  return board::point_record(board::kTrackBuffer, index);
}

bool is_fill(uint16_t index) { return first_of(index).point_kind() >= board::kCopperFill; }

// One segment gets the current width: the via size at a via.
void set_segment_width(uint16_t index) {
  if (!segment_exists(index)) return;
  const board::PointRecord a = first_of(index);
  const board::PointRecord b = board::point_record(board::kTrackBuffer, uint16_t(index + 1));
  const bool via = a.y() == b.y() && a.x() == b.x() && a.layer_code() != b.layer_code();
  // The picture must go while the record still holds the old width; after set_width the
  // exclusive-or would draw a different shape and leave remains on the screen.
  erase_segment_picture(index);
  a.set_width(uint8_t(via ? current_via_size() : current_track_width()));
  display::draw_track_pair(index, kXorMode);
}

// Every segment of the track buffer on the selected segment's net (two
// blank names are not one net), handed to `act`.
template <class Act>
void for_net_segments(Act act) {
  if (!segment_exists(g_selected)) return;
  // Read before the walk, because `act` may delete the selected segment itself.
  const uint16_t net = net_reference(first_of(g_selected));
  if (net == 0) return;
  const uint16_t count = board::board_state().track_count;
  for (uint16_t i = 0; i + 1 < count; ++i) {
    if (!segment_exists(i)) continue;
    if (same_net(net_reference(first_of(i)), net, false)) act(i);
  }
}

}  // namespace

void erase_segment_picture(uint16_t index) { display::draw_track_pair(index, kXorMode); }

void select_segment(uint16_t index) { g_selected = index; }
uint16_t selected_segment() { return g_selected; }

void routes_width_segment() {
  set_segment_width(g_selected);
  leave_to_object_bar();
}

void routes_width_track() {
  if (segment_exists(g_selected)) {
    const uint16_t count = board::board_state().track_count;
    // Starts from the run's first vertex, wherever in the run the selection lies. For a run in
    // records 10 to 13, segments 10, 11 and 12 are set, and the loop ends at 13 because record 14
    // is not joined to it.
    for (uint16_t i = board::run_start(g_selected); segment_exists(i) && i + 1 < count; ++i)
      set_segment_width(i);
  }
  leave_to_object_bar();
}

void routes_width_net() {
  for_net_segments(set_segment_width);
  leave_to_object_bar();
}

void delete_segment() {
  if (segment_exists(g_selected) && !is_fill(g_selected))
    board::delete_segment(g_selected, erase_segment_picture);
  leave_to_object_bar();
}

void delete_track() {
  if (segment_exists(g_selected) && !is_fill(g_selected))
    board::delete_track(g_selected, erase_segment_picture);
  leave_to_object_bar();
}

void delete_net() {
  if (segment_exists(g_selected) && !is_fill(g_selected)) {
    for_net_segments([](uint16_t i) { board::delete_segment(i, erase_segment_picture); });
    // Packing waits until the walk is over, since moving records earlier would shift the indexes
    // still to be visited.
    board::pack_track_buffer();
  }
  leave_to_object_bar();
}

// Only the fill records (kinds 4 to 6) of the zone go: a copper zone
// seeded on a pad carries the pad's offset, which the tracks of that pad
// carry too.
void delete_zone() {
  if (segment_exists(g_selected) && is_fill(g_selected)) {
    const uint16_t zone = first_of(g_selected).reference_word();
    // A zero reference word names no zone, and matching on it would take in unrelated fill that
    // also carries zero.
    if (zone != 0) {
      const uint16_t count = board::board_state().track_count;
      for (uint16_t i = 0; i + 1 < count; ++i) {
        const board::PointRecord a = first_of(i);
        // No eraser is handed over here, as the redraw after packing renews the whole picture.
        if (a.point_kind() >= board::kCopperFill && a.reference_word() == zone)
          board::delete_segment(i, nullptr);
      }
    }
    board::pack_track_buffer();
    display::redraw();
  }
  leave_to_object_bar();
}

}  // namespace routing
