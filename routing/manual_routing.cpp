#include "routing/manual_routing.h"

#include "board/board_backups.h"
#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/board_walk.h"
#include "board/pad_hit_test.h"
#include "board/pad_reference.h"
#include "board/segment_hit_test.h"
#include "display/board_redraw.h"
#include "display/item_drawers.h"
#include "library/library_workspace.h"
#include "plot/plot_status.h"
#include "routing/end_check.h"
#include "routing/menu_tables_routing.h"
#include "routing/net_references.h"
#include "routing/parameter_panel.h"
#include "routing/reroute.h"
#include "routing/route_parameters.h"
#include "routing/route_targets.h"
#include "shell/bells.h"
#include "shell/cursor_view.h"
#include "shell/edit_modes.h"
#include "shell/menu_engine.h"
#include "shell/prompts.h"
#include "shell/shell_state.h"
#include "shell/view_settings.h"

namespace routing {
namespace {

constexpr uint8_t kFreshWidth = 1;  // a vertex's width until its segment is fixed

uint16_t track_count() { return board::board_state().track_count; }
board::PointRecord track_record(uint16_t i) { return board::point_record(board::kTrackBuffer, i); }
board::PointRecord rubber_end() { return track_record(uint16_t(track_count() - 1)); }
board::PointRecord last_fixed() { return track_record(uint16_t(track_count() - 2)); }
uint8_t current_layer() { return board::board_state().current_layer; }

// The rubber segment and the guide line, both exclusive-or. After a board
// redraw the rubber segment stands in the rebuilt picture (it is a record
// like any other) and the guide line does not.
void note_redraws() {
  RoutingState& r = routing_state();
  const uint16_t redraws = display::drawing_state().redraws;
  if (r.redraws == redraws) return;
  r.redraws = redraws;
  r.guide_shown = false;
}

void toggle_rubber() {
  if (track_count() >= 2) display::draw_track_pair(uint16_t(track_count() - 2), kXorMode);
}

void hide_guide() {
  RoutingState& r = routing_state();
  note_redraws();
  if (!r.guide_shown) return;
  draw_guide_line(r.target, r.guide_from);
  r.guide_shown = false;
}

void show_guide(BoardPoint from) {
  RoutingState& r = routing_state();
  note_redraws();
  if (r.guide_shown || !r.target.chosen) return;
  r.guide_from = from;
  draw_guide_line(r.target, from);
  r.guide_shown = true;
}

// The rubber end moves to `p` (the angle rule may store it elsewhere).
void move_rubber(BoardPoint p) {
  RoutingState& r = routing_state();
  note_redraws();
  hide_guide();
  toggle_rubber();
  rubber_end().set_position(p.y, p.x);
  toggle_rubber();
  show_guide(p);
  r.last_cursor = p;
}

void routing_track_step() {
  RoutingState& r = routing_state();
  if (!r.active) return;
  note_redraws();
  const BoardPoint p = cursor_board_point();
  if (p == r.last_cursor) {
    show_guide(p);  // after a redraw
    return;
  }
  move_rubber(p);
}

// Escape in the drawing bar cancels the track; Escape in a view command's
// bar opened from it (Find) only leaves that bar, the track going on.
void routing_cancel_step() {
  if (shell::menu_engine().current == &routing_drawing_bar_menu) cancel_route();
}

// Appends a record at the end of the track buffer; the caller has made sure
// there is room.
void append_vertex(uint8_t flags, int16_t y, int16_t x) {
  board::append_point(board::kTrackBuffer,
                      {flags, kFreshWidth, y, x, routing_state().start_reference});
}

// The rubber end and the cursor go back to the last fixed vertex.
void back_to_last_fixed() {
  const board::PointRecord fixed = last_fixed();
  const BoardPoint p{fixed.y(), fixed.x()};
  move_rubber(p);
  put_cursor_at(p);
}

// Fixes the segment that ends at the rubber end: the end check, the target
// link, then the segment drawn with the current track width.
bool fix_segment() {
  RoutingState& r = routing_state();
  shell::view_settings().last_routing_grid = shell::cursor_view().grid;
  const board::PointRecord end = rubber_end();
  const BoardPoint e{end.y(), end.x()};
  if (!end_check(e, end.layer_code())) {
    shell::error_beep();
    back_to_last_fixed();
    return false;
  }
  const uint16_t pad = board::pad_hit_test(e.y, e.x, end.layer_code());
  if (pad != board::kNoRecord) reached_pad(r.target, pad);
  toggle_rubber();
  last_fixed().set_width(uint8_t(current_track_width()));
  display::draw_track_pair(uint16_t(track_count() - 2), 0);
  return true;
}

// Begin while drawing: the vertex is fixed and a copy of the rubber end
// becomes the new rubber end. Silent at the last fixed vertex.
enum class Step : uint8_t { kFixed, kZeroLength, kRefused };
Step begin_while_drawing() {
  const board::PointRecord end = rubber_end(), fixed = last_fixed();
  if (end.y() == fixed.y() && end.x() == fixed.x()) return Step::kZeroLength;
  if (!board::check_room_for_points(board::kTrackBuffer, 1)) return Step::kRefused;
  if (!fix_segment()) return Step::kRefused;
  const board::PointRecord fixed_end = rubber_end();
  append_vertex(board::track_flags(1, board::kTrackPoint, fixed_end.layer_code()), fixed_end.y(),
                fixed_end.x());
  routing_state().stage = 2;
  toggle_rubber();
  return Step::kFixed;
}

void start_track() {
  board::BoardState& s = board::board_state();
  // Both records are tested before anything changes.
  if (!board::check_room_for_points(board::kTrackBuffer, 2)) return;
  RoutingState& r = routing_state();
  const BoardPoint p = cursor_board_point();
  const uint8_t layer = current_layer();
  const RouteObject start = object_at(p, layer, s.track_count);
  r = RoutingState{};
  r.active = true;
  r.start_kind = start.kind;
  r.start_reference = start.kind == StartKind::kFill ? 0 : start.reference;
  r.reroute = find_reroute_context(p, layer);
  if (start.kind == StartKind::kPad) r.target = choose_target(start.reference);
  apply_target_parameters(r.target);
  r.first_record = s.track_count;
  append_vertex(board::track_flags(0, board::kTrackPoint, layer), p.y, p.x);
  append_vertex(board::track_flags(1, board::kTrackPoint, layer), p.y, p.x);
  r.stage = 1;
  r.last_cursor = p;
  r.redraws = display::drawing_state().redraws;
  shell::set_edit_mode(kRoutingMode);
  toggle_rubber();
  show_guide(p);
  shell::open_submenu(routing_drawing_bar_menu);
}

// Ends routing after End or New: the last segment fixed, re-route applied.
bool finish_track() {
  RoutingState& r = routing_state();
  if (!fix_segment()) return false;
  rubber_end().set_width(uint8_t(current_track_width()));
  hide_guide();
  apply_reroute();
  r.active = false;
  r.stage = 0;
  shell::set_edit_mode(0);
  return true;
}

// The drawing bar (and its list, when it is open) goes, back to the bar it
// was opened from.
void leave_drawing_menus() {
  leave_list_if_current();
  if (shell::menu_engine().current == &routing_drawing_bar_menu) shell::leave_menu();
}

}  // namespace

RoutingState& routing_state() {
  static RoutingState state;
  return state;
}

void install_routing_mode() {
  shell::set_edit_mode_steps(kRoutingMode, {routing_track_step, routing_cancel_step});
}

void routing_begin() {
  if (routing_state().active) {
    begin_while_drawing();
    leave_list_if_current();
    return;
  }
  leave_list_if_current();
  start_track();
}

void routing_other() {
  RoutingState& r = routing_state();
  if (!r.active) {
    // Not drawing: the current layer becomes the other layer of the pair.
    const uint8_t layer = current_layer();
    shell::set_current_layer(layer == shell::working_layer(0) ? shell::working_layer(1)
                                                              : shell::working_layer(0));
    leave_list_if_current();
    return;
  }
  leave_list_if_current();
  // The fixed vertex and the via's record: both tested first.
  if (!board::check_room_for_points(board::kTrackBuffer, 2)) return;
  if (begin_while_drawing() == Step::kRefused) return;
  const uint8_t old_layer = current_layer();
  const uint8_t new_layer =
      old_layer == shell::working_layer(0) ? shell::working_layer(1) : shell::working_layer(0);
  shell::set_current_layer(new_layer);
  const board::PointRecord vertex = last_fixed();
  if (vertex.layer_code() == new_layer) return;
  if (!end_check({vertex.y(), vertex.x()}, new_layer)) {
    shell::set_current_layer(old_layer);
    shell::error_beep();
    return;
  }
  // The last fixed vertex becomes the via's first record, the rubber end
  // its second on the new layer; a copy of it is the new rubber end.
  hide_guide();
  toggle_rubber();
  vertex.set_point_kind(shell::view_settings().via_type);
  vertex.set_width(uint8_t(current_via_size()));
  const board::PointRecord second = rubber_end();
  second.set_flags(board::track_flags(1, board::kTrackPoint, new_layer));
  second.set_width(kFreshWidth);
  second.set_position(vertex.y(), vertex.x());
  second.set_reference_word(r.start_reference);
  display::draw_track_pair(uint16_t(track_count() - 2), 0);
  append_vertex(board::track_flags(1, board::kTrackPoint, new_layer), vertex.y(), vertex.x());
  r.last_cursor = BoardPoint{vertex.y(), vertex.x()};
  toggle_rubber();
  show_guide(r.last_cursor);
}

void routing_end() {
  if (!routing_state().active) return;
  // A refused end leaves the track in progress in its drawing bar, the
  // rubber end back on the last fixed vertex.
  if (!finish_track()) {
    leave_list_if_current();
    return;
  }
  close_menus_to_top_line();
}

void routing_new() {
  if (!routing_state().active) return;
  if (!finish_track()) {
    leave_list_if_current();
    return;
  }
  leave_drawing_menus();
}

void cancel_route() {
  RoutingState& r = routing_state();
  if (!r.active) return;
  hide_guide();
  toggle_rubber();
  board::BoardState& s = board::board_state();
  if (r.stage == 1) {
    // Nothing fixed: every record of the new track goes, a via placed at
    // its start included.
    s.track_count = r.first_record;
  } else if (s.track_count > r.first_record) {
    --s.track_count;
  }
  r.active = false;
  r.stage = 0;
  if (shell::edit_mode() == kRoutingMode) shell::set_edit_mode(0);
}

void enter_routing() {
  plot::leave_plot_mode();
  library::show_board_workspace();
  board::automatic_backup();
  show_parameter_panel();
  shell::open_submenu(routing_bar_menu);
}

}  // namespace routing
