/*
 * Runs Edit and Delete on what lies under the cursor. Each command first stores a fresh search in
 * g_found, then either reports that nothing is there, opens a Select Item list, or goes straight
 * to the handler of the one kind found. The handlers read g_found instead of searching again, so a
 * search must have filled it before they run.
 */
#include "routing/object_commands.h"

#include "board/board_buffers.h"
#include "board/pad_hit_test.h"
#include "board/segment_hit_test.h"
#include "editing/free_texts.h"
#include "editing/menu_tables_place.h"
#include "editing/text_commands.h"
#include "editing/text_hit_test.h"
#include "library/board_pad_editor.h"
#include "routing/command_helpers.h"
#include "routing/menu_tables_edit.h"
#include "routing/menu_tables_outline.h"
#include "routing/net_references.h"
#include "routing/outline_drawing.h"
#include "routing/route_editing.h"
#include "shell/menu_engine.h"
#include "shell/messages.h"

namespace routing {
namespace {

// Must equal the defaults in ObjectsAtCursor: a search leaves the kinds it doesn't look for
// untouched, and kinds() has to count those as absent.
constexpr uint16_t kNone = 0xFFFF;

shell::MessageRecord kNothingToEdit{0, 0, 14, 0, "There is Nothing to Edit on This Layer       $"};
shell::MessageRecord kNothingToDelete{0, 0, 14, 0,
                                      "There is Nothing to Delete on This Layer     $"};

// What the last Edit or Delete found, for its Select Item list.
ObjectsAtCursor g_found;

// For Edit, forbidden and no-via fill is stepped over by searching again one past the hit: if
// segment 7 is such fill, the next search starts at 8. Delete takes the first hit of any kind.
uint16_t segment_on_current_layer(BoardPoint p, bool edit) {
  const uint8_t layer = board::board_state().current_layer;
  uint16_t start = 0;
  for (;;) {
    const board::SegmentHit hit = board::segment_hit_test(p.y, p.x, layer_bit(layer), start);
    if (hit.index == board::kNoSegment) return kNone;
    const uint8_t kind = board::point_record(board::kTrackBuffer, hit.index).point_kind();
    if (!edit || (kind != board::kForbiddenFill && kind != board::kNoViaFill)) return hit.index;
    start = uint16_t(hit.index + 1);
  }
}

// Counts kinds, not objects. Two tracks crossing at the cursor still give 1, because only one
// index per kind is kept.
int kinds(const ObjectsAtCursor& o) {
  return (o.pad != kNone) + (o.free_text != kNone) + (o.name_text != kNone) + (o.segment != kNone) +
         (o.edge != kNone) + (o.zone != kNone);
}

void nothing_to_delete() {
  shell::clear_top_line();
  shell::print_message(kNothingToDelete);
}

}  // namespace

ObjectsAtCursor objects_for_edit() {
  const BoardPoint p = cursor_board_point();
  ObjectsAtCursor o;
  o.pad = board::pad_hit_test(p.y, p.x, board::board_state().current_layer);
  o.free_text = editing::find_free_text_at(p.y, p.x);
  o.segment = segment_on_current_layer(p, true);
  o.name_text = editing::find_name_text_at(p.y, p.x);
  return o;
}

ObjectsAtCursor objects_for_delete() {
  const BoardPoint p = cursor_board_point();
  ObjectsAtCursor o;
  o.free_text = editing::find_free_text_at(p.y, p.x);
  o.segment = segment_on_current_layer(p, false);
  o.edge = board::outline_hit_test(board::kEdgeBuffer, p.y, p.x);
  o.zone = board::outline_hit_test(board::kZoneBuffer, p.y, p.x);
  return o;
}

void edit_at_cursor() {
  g_found = objects_for_edit();
  const ObjectsAtCursor& o = g_found;
  if (kinds(o) == 0) {
    shell::clear_top_line();
    shell::print_message(kNothingToEdit);
    return;
  }
  if (kinds(o) > 1) {
    shell::open_submenu(edit_select_item_menu);
    return;
  }
  // Exactly one kind is left here, so just one of these calls runs.
  if (o.pad != kNone) edit_pad();
  if (o.free_text != kNone) edit_text();
  if (o.segment != kNone) edit_route();
  if (o.name_text != kNone) edit_name();
}

void edit_pad() {
  if (g_found.pad == kNone) return;
  library::edit_board_pad();
}

void edit_text() {
  // The stored index serves only as a guard; the next call is given no index and sets the text to
  // work on from the cursor.
  if (g_found.free_text == kNone) return;
  editing::target_text_at_cursor();
  shell::open_submenu(editing::text_edit_menu);
}

void edit_route() {
  if (g_found.segment == kNone) return;
  select_segment(g_found.segment);
  shell::open_submenu(routes_width_menu);
}

void edit_name() {
  if (g_found.name_text == kNone) return;
  editing::target_name_text_at_cursor();
  shell::open_submenu(editing::name_menu);
}

void delete_at_cursor() {
  g_found = objects_for_delete();
  const ObjectsAtCursor& o = g_found;
  const int n = kinds(o);
  // A zone outline on its own counts as nothing to delete, but it still adds to the count: a zone
  // plus a track gives 2 and opens the list.
  if (n == 0 || (n == 1 && o.zone != kNone)) {
    nothing_to_delete();
    return;
  }
  if (n > 1) {
    shell::open_submenu(delete_select_item_menu);
    return;
  }
  if (o.free_text != kNone) delete_select_text();
  if (o.segment != kNone) delete_select_route();
  if (o.edge != kNone) delete_select_edge();
}

void delete_select_text() {
  if (g_found.free_text != kNone) editing::delete_free_text(g_found.free_text);
  // Forget the index once it is used, so that a repeated call can't delete whatever text has that
  // index by then.
  g_found.free_text = kNone;
  leave_to(delete_object_bar_menu);
}

void delete_select_route() {
  if (g_found.segment == kNone) return;
  select_segment(g_found.segment);
  shell::open_submenu(delete_route_menu);
}

void delete_select_edge() {
  if (g_found.edge == kNone) return;
  // Must come before the menu opens, since the erase commands act on the index stored by this
  // call.
  select_edge_segment(g_found.edge);
  shell::open_submenu(edge_erase_menu);
}

// Modules are deleted by the Module commands or by block deletion; Module
// in this list finds nothing to act on.
void delete_select_module() { leave_to(delete_object_bar_menu); }

// Zone outlines are erased from the Zone menu.
void delete_select_zone() {
  leave_to(delete_object_bar_menu);
  nothing_to_delete();
}

}  // namespace routing
