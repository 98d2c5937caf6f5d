#include "routing/outline_drawing.h"

#include "autorouter/zone_fill.h"
#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "display/board_redraw.h"
#include "display/item_drawers.h"
#include "routing/command_helpers.h"
#include "routing/menu_tables_outline.h"
#include "routing/route_parameters.h"
#include "shell/bells.h"
#include "shell/cursor_view.h"
#include "shell/edit_modes.h"
#include "shell/menu_engine.h"

namespace routing {
namespace {

struct OutlineState {
  uint8_t stage = 0;
  BoardPoint last_cursor{};  // where the rubber end was last put
  uint16_t erase_segment = 0;
};
OutlineState g_outline;

board::PointBuffer buffer_of_mode(uint8_t mode) {
  return mode == kZoneDrawingMode ? board::kZoneBuffer : board::kEdgeBuffer;
}

void draw_outline_segment(board::PointBuffer which, uint16_t index, uint8_t write_mode) {
  if (which == board::kZoneBuffer)
    display::draw_zone_segment(index, write_mode);
  else
    display::draw_edge_segment(index, write_mode);
}

// The rubber segment: the last two records of the buffer being drawn.
void toggle_rubber(board::PointBuffer which) {
  const uint16_t n = board::point_count(which);
  if (n >= 2) draw_outline_segment(which, uint16_t(n - 2), kXorMode);
}

board::PointRecord rubber_end(board::PointBuffer which) {
  return board::point_record(which, uint16_t(board::point_count(which) - 1));
}

void outline_track_step() {
  const board::PointBuffer which = buffer_of_mode(shell::edit_mode());
  const BoardPoint p = cursor_board_point();
  if (p == g_outline.last_cursor || board::point_count(which) < 2) return;
  toggle_rubber(which);
  rubber_end(which).set_position(p.y, p.x);
  toggle_rubber(which);
  g_outline.last_cursor = p;
}

// Ends the outline being drawn as Escape does: the rubber segment goes, at
// stage 1 with both records of the outline, at stage 2 with the rubber end
// only.
void drop_rubber(board::PointBuffer which) {
  toggle_rubber(which);
  uint16_t& n = board::point_count(which);
  const uint16_t drop = g_outline.stage == 1 ? 2 : 1;
  n = n >= drop ? uint16_t(n - drop) : 0;
  g_outline.stage = 0;
}

// Escape in the drawing bar ends the outline; Escape in a view command's
// bar opened from it only leaves that bar.
void outline_cancel_step() {
  const uint8_t mode = shell::edit_mode();
  const shell::MenuDescriptor* current = shell::menu_engine().current;
  if (current != &edge_drawing_bar_menu && current != &zone_drawing_bar_menu) return;
  drop_rubber(buffer_of_mode(mode));
  shell::set_edit_mode(
      mode == kZoneDrawingMode && board::board_state().zone_count > 0 ? kZonesPendingMode : 0);
}

void restore_saved_track_width() {
  ZoneSettings& z = zone_settings();
  if (!z.width_saved) return;
  RouteParameters& p = route_parameters();
  p.current[kTrackWidth] = z.saved_track_width;
  p.defaults[kTrackWidth] = z.saved_track_width;
  z.width_saved = false;
}

void pending_cancel_step() {
  discard_zone_outlines();
  restore_saved_track_width();
}

// Starts an outline at the cursor: two records, the second the rubber end.
bool start_outline(board::PointBuffer which, uint8_t mode, uint8_t flags) {
  if (!board::check_room_for_points(which, 2)) return false;
  const BoardPoint p = cursor_board_point();
  board::append_point(which, {flags, 0, p.y, p.x, 0});
  board::append_point(which, {uint8_t(flags | 1), 0, p.y, p.x, 0});
  g_outline.stage = 1;
  g_outline.last_cursor = p;
  shell::set_edit_mode(mode);
  toggle_rubber(which);
  return true;
}

// Begin while drawing: the rubber end becomes a vertex and a copy of it the
// new rubber end. Refused silently at the last fixed vertex.
void fix_outline_vertex(board::PointBuffer which) {
  const uint16_t n = board::point_count(which);
  const board::PointRecord end = rubber_end(which);
  const board::PointRecord fixed = board::point_record(which, uint16_t(n - 2));
  if (end.y() == fixed.y() && end.x() == fixed.x()) return;
  if (!board::check_room_for_points(which, 1)) return;
  board::append_point(which, {end.flags(), 0, end.y(), end.x(), 0});
  put_cursor_at({end.y(), end.x()});
  g_outline.last_cursor = BoardPoint{end.y(), end.x()};
  g_outline.stage = 2;
  toggle_rubber(which);
}

// New and End: the rubber end stays as the last vertex.
void finish_outline(board::PointBuffer which) {
  const board::PointRecord end = rubber_end(which);
  put_cursor_at({end.y(), end.x()});
  g_outline.stage = 0;
}

void set_zone_type(uint8_t kind) {
  zone_settings().zone_type = kind;
  shell::leave_menu();
}

}  // namespace

ZoneSettings& zone_settings() {
  static ZoneSettings settings;
  return settings;
}

uint8_t outline_stage() { return g_outline.stage; }

void install_outline_modes() {
  shell::set_edit_mode_steps(kEdgeDrawingMode, {outline_track_step, outline_cancel_step});
  shell::set_edit_mode_steps(kZoneDrawingMode, {outline_track_step, outline_cancel_step});
  shell::set_edit_mode_steps(kZonesPendingMode, {nullptr, pending_cancel_step});
}

void discard_zone_outlines() {
  board::BoardState& s = board::board_state();
  if (shell::edit_mode() == kZonesPendingMode) shell::set_edit_mode(0);
  if (s.zone_count == 0) return;
  s.zone_count = 0;
  display::redraw();
}

void edge_begin() {
  if (shell::edit_mode() == kEdgeDrawingMode) {
    fix_outline_vertex(board::kEdgeBuffer);
    return;
  }
  leave_list_if_current();
  if (start_outline(board::kEdgeBuffer, kEdgeDrawingMode, 0))
    shell::open_submenu(edge_drawing_bar_menu);
}

void edge_new() {
  if (shell::edit_mode() != kEdgeDrawingMode) return;
  finish_outline(board::kEdgeBuffer);
  shell::set_edit_mode(0);
  shell::leave_menu();
}

void edge_end() {
  if (shell::edit_mode() != kEdgeDrawingMode) return;
  finish_outline(board::kEdgeBuffer);
  shell::set_edit_mode(0);
  shell::leave_two_levels();
}

void zone_begin() {
  if (shell::edit_mode() == kZoneDrawingMode) {
    fix_outline_vertex(board::kZoneBuffer);
    return;
  }
  leave_list_if_current();
  // The fill is drawn one grid pitch wide unless Width changes it. The
  // width in force before the first of several outlines is the one kept.
  ZoneSettings& z = zone_settings();
  RouteParameters& p = route_parameters();
  const uint16_t before = p.current[kTrackWidth];
  const bool was_saved = z.width_saved;
  if (!was_saved) z.saved_track_width = before;
  const uint16_t grid = shell::cursor_view().grid;
  p.current[kTrackWidth] = p.defaults[kTrackWidth] = grid > kMaxWidthMils ? kMaxWidthMils : grid;
  z.width_saved = true;
  const uint8_t layer = board::board_state().current_layer;
  if (!start_outline(board::kZoneBuffer, kZoneDrawingMode, uint8_t(layer << 4))) {
    p.current[kTrackWidth] = p.defaults[kTrackWidth] = before;
    z.width_saved = was_saved;
    return;
  }
  shell::open_submenu(zone_drawing_bar_menu);
}

void zone_new() {
  if (shell::edit_mode() != kZoneDrawingMode) return;
  finish_outline(board::kZoneBuffer);
  shell::set_edit_mode(kZonesPendingMode);
  shell::leave_menu();
}

void zone_end() { zone_new(); }

// The zone filler discards the outlines itself (except when it has no work
// memory, when they stay pending); a Seed without outlines ends with its
// error beep.
void zone_seed() {
  const BoardPoint p = cursor_board_point();
  autorouter::fill_zone(zone_settings().zone_type, p.y, p.x);
  restore_saved_track_width();
}

void zone_type_copper() { set_zone_type(board::kCopperFill); }
void zone_type_forbidden() { set_zone_type(board::kForbiddenFill); }
void zone_type_no_via() { set_zone_type(board::kNoViaFill); }

void select_edge_segment(uint16_t index) { g_outline.erase_segment = index; }

void edge_erase_segment() {
  const uint16_t i = g_outline.erase_segment;
  if (uint32_t(i) + 1 < board::board_state().edge_count) {
    const board::PointRecord next = board::point_record(board::kEdgeBuffer, uint16_t(i + 1));
    if (next.join_flag()) {
      display::draw_edge_segment(i, kXorMode);
      next.set_join_flag(0);
    }
  }
  leave_to_object_bar();
}

void edge_erase_outline() {
  uint16_t first = g_outline.erase_segment;
  const uint16_t n = board::board_state().edge_count;
  if (first < n) {
    while (first > 0 && board::point_record(board::kEdgeBuffer, first).join_flag()) --first;
    for (uint16_t i = first; uint32_t(i) + 1 < n; ++i) {
      const board::PointRecord next = board::point_record(board::kEdgeBuffer, uint16_t(i + 1));
      if (!next.join_flag()) break;
      display::draw_edge_segment(i, kXorMode);
      next.set_join_flag(0);
    }
  }
  leave_to_object_bar();
}

}  // namespace routing
