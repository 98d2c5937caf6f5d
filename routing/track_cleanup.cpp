/*
 * Removes tracks from the track buffer, either those with a loose end or all of them, and spares
 * zone fill. Cleaning walks the records once and tests a run at its first and last vertex, using
 * pads and other segments as support. Erasing everything instead closes the remaining fill records
 * up to the front, then redraws the board and compiles the netlist.
 */
#include "routing/track_cleanup.h"

#include <algorithm>

#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/pad_hit_test.h"
#include "board/segment_hit_test.h"
#include "board/track_deletion.h"
#include "display/board_redraw.h"
#include "netlist/compile.h"
#include "netlist/net_file_reader.h"
#include "routing/net_references.h"
#include "routing/route_editing.h"
#include "shell/busy_indicator.h"
#include "shell/cursor_view.h"
#include "shell/menu_engine.h"
#include "shell/view_settings.h"

namespace routing {
namespace {

board::PointRecord track_record(uint16_t i) { return board::point_record(board::kTrackBuffer, i); }

bool joined_after(uint16_t i) {
  return uint32_t(i) + 1 < board::board_state().track_count &&
         track_record(uint16_t(i + 1)).join_flag();
}

// A run's end vertex `i` is connected when a pad lies under it on its
// layer, or a segment other than `own` (the run's segment at that end)
// passes over it on its layer.
bool connected(uint16_t i, uint16_t own) {
  const board::PointRecord v = track_record(i);
  if (board::pad_hit_test(v.y(), v.x(), v.layer_code()) != board::kNoRecord) return true;
  uint16_t start = 0;
  for (;;) {
    const board::SegmentHit hit =
        board::segment_hit_test(v.y(), v.x(), layer_bit(v.layer_code()), start);
    if (hit.index == board::kNoSegment) return false;
    if (hit.index != own) return true;
    // The run's own end segment always touches its vertex and proves nothing, so the search
    // resumes behind it: with `own` 7, a hit on 7 continues from record 8, and a hit on 9 means
    // connected.
    start = uint16_t(hit.index + 1);
  }
}

}  // namespace

void clean_up_tracks() {
  board::BoardState& s = board::board_state();
  // Every record is visited, the last one too: the end of the last run is
  // tested like any other.
  for (uint16_t i = 0; i < s.track_count; ++i) {
    const board::PointRecord r = track_record(i);
    if (r.point_kind() >= board::kCopperFill) continue;
    if (r.join_flag() == 0 && joined_after(i)) {
      const board::PointRecord next = track_record(uint16_t(i + 1));
      // The layer is compared too, because two vertices at one place on different layers are a via
      // and must stay.
      if (r.y() == next.y() && r.x() == next.x() && r.layer_code() == next.layer_code()) {
        // The second vertex holds the width of the segment that remains, so widths 10 and 25 leave
        // 25 on the first.
        r.set_width(std::max(r.width(), next.width()));
        board::remove_points(board::kTrackBuffer, uint16_t(i + 1), 1);
        continue;
      }
      if (!connected(i, i)) {
        board::delete_track(i, erase_segment_picture);
        continue;
      }
    }
    // The last segment of a run starts one record before its end vertex. For records 4 to 6,
    // vertex 4 is tested with own segment 4, and vertex 6 with own segment 5.
    if (r.join_flag() != 0 && !joined_after(i) && !connected(i, uint16_t(i - 1)))
      board::delete_track(i, erase_segment_picture);
  }
}

void erase_all_tracks_records() {
  board::BoardState& s = board::board_state();
  uint16_t kept = 0;
  for (uint16_t i = 0; i < s.track_count; ++i) {
    const board::PointRecord r = track_record(i);
    if (r.point_kind() < board::kCopperFill) continue;
    // `kept` never passes `i`, so no unread record is overwritten. A track record followed by two
    // fill records moves records 1 and 2 to 0 and 1 and leaves a count of 2.
    if (kept != i) {
      const board::PointRecord to = track_record(kept);
      to.set_flags(r.flags());
      to.set_width(r.width());
      to.set_position(r.y(), r.x());
      to.set_reference_word(r.reference_word());
    }
    ++kept;
  }
  s.track_count = kept;
  shell::ViewSettings& v = shell::view_settings();
  v.last_routing_grid = shell::cursor_view().grid;
  v.grid_allowed = true;
  display::redraw();
  board::mark_modified();
  netlist::compile_netlist();
}

void clean_up() {
  shell::open_busy_indicator();
  // Goes first, since removing these routes can leave other tracks ending on nothing, which the
  // next pass then finds.
  netlist::remove_disagreeing_routes();
  clean_up_tracks();
  shell::close_busy_indicator();
  shell::leave_menu();
}

void erase_all_tracks() {
  erase_all_tracks_records();
  shell::leave_two_levels();
}

}  // namespace routing
