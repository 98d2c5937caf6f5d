#include "editing/block_commands.h"

#include "display/board_redraw.h"
#include "display/item_drawers.h"
#include "editing/block_operations.h"
#include "editing/block_windows.h"
#include "editing/menu_tables_block.h"
#include "shell/bells.h"
#include "shell/cursor_view.h"
#include "shell/edit_modes.h"
#include "shell/menu_engine.h"

namespace editing {
namespace {

RouteWindowDone g_route_done = nullptr;
// The menu the block command was chosen from, where it ends.
const shell::MenuDescriptor* g_origin = nullptr;

struct CursorPoint {
  int16_t y, x;
};

CursorPoint cursor_point() {
  const shell::CursorView& v = shell::cursor_view();
  CursorPoint p{};
  shell::screen_to_board(v.cursor_y, v.cursor_x, &p.y, &p.x);
  return p;
}

// The window the Window and Begin menus draw: the saved window for Save,
// the route window for Auto Route > Block, the source window otherwise.
BlockWindow& drawn_window() {
  BlockState& b = block_state();
  switch (b.operation) {
    case BlockOperation::kSave:
      return b.saved;
    case BlockOperation::kRouteBlock:
      return b.route;
    default:
      return b.source;
  }
}

// The windows on the screen while a block command runs, drawn again after
// every board redraw.
void draw_block_windows() {
  const BlockState& b = block_state();
  if (shell::edit_mode() == kBlockWindowMode && !drawn_window().empty())
    draw_block_window(drawn_window());
  if (shell::edit_mode() == kBlockDragMode) {
    draw_block_window(b.source);
    draw_block_window(b.destination);
  }
}

void window_track_step() {
  BlockState& b = block_state();
  if (!b.rubber_band) return;
  BlockWindow& w = drawn_window();
  const CursorPoint p = cursor_point();
  if (p.y == w.y2 && p.x == w.x2) return;
  draw_block_window(w);
  w.y2 = p.y;
  w.x2 = p.x;
  draw_block_window(w);
}

void end_block_command() {
  BlockState& b = block_state();
  b.source.clear();
  b.destination.clear();
  b.rubber_band = false;
  b.operation = BlockOperation::kNone;
  shell::set_edit_mode(0);
}

// Escape in a view command's bar opened from the block menus (Find) only
// leaves that bar.
bool escape_in_view_bar() {
  const shell::MenuDescriptor* current = shell::menu_engine().current;
  return current != &block_window_bar_menu && current != &block_begin_bar_menu &&
         current != &block_place_window_bar_menu;
}

// The window being drawn goes from the screen and is emptied.
void drop_window() {
  BlockWindow& w = drawn_window();
  if (!w.empty()) draw_block_window(w);
  w.clear();
  end_block_command();
}

void window_cancel_step() {
  if (!escape_in_view_bar()) drop_window();
}

void drag_track_step() {
  BlockState& b = block_state();
  const CursorPoint p = cursor_point();
  if (p.y == b.drag_reference_y && p.x == b.drag_reference_x) return;
  draw_block_window(b.destination);
  b.destination.shift(int16_t(p.y - b.drag_reference_y), int16_t(p.x - b.drag_reference_x));
  draw_block_window(b.destination);
  b.drag_reference_y = p.y;
  b.drag_reference_x = p.x;
}

void drag_cancel_step() {
  if (escape_in_view_bar()) return;
  BlockState& b = block_state();
  draw_block_window(b.source);
  draw_block_window(b.destination);
  end_block_command();
}

// A window left on the screen by a command given up in one of its lists
// (a list's Escape has no cancel step) goes when the next one starts.
void discard_leftover_window() {
  if (shell::edit_mode() == kBlockWindowMode) drop_window();
}

void start_window(BlockOperation operation) {
  discard_leftover_window();
  block_state().operation = operation;
  g_origin = shell::menu_engine().current;
  shell::open_submenu(block_window_bar_menu);
}

// Back to the menu the command was chosen from.
void leave_to_origin() {
  shell::MenuEngine& e = shell::menu_engine();
  while (e.depth > 1 && e.current != g_origin) shell::leave_menu();
}

// After the board changed: back to the menu the command was chosen from,
// and the board drawn again under it. The list stays in view (the redraw
// alone would paint over it while it stays the current menu).
void back_to_origin_redrawn() {
  leave_to_origin();
  shell::hide_menu();
  display::redraw();
  shell::show_menu();
}

// After a class of Move, Copy or Get: the destination starts as the source
// and follows the cursor.
void start_drag(BlockClass item_class) {
  BlockState& b = block_state();
  b.item_class = item_class;
  b.destination = b.source;
  b.destination.colour = kDestinationWindowColour;
  draw_block_window(b.destination);
  const CursorPoint p = cursor_point();
  b.drag_reference_y = p.y;
  b.drag_reference_x = p.x;
  shell::set_edit_mode(kBlockDragMode);
  shell::open_submenu(block_place_window_bar_menu);
}

BlockClass chosen_class() { return BlockClass(shell::menu_engine().chosen_item); }

}  // namespace

void install_block_modes() {
  shell::set_edit_mode_steps(kBlockWindowMode, {window_track_step, window_cancel_step});
  shell::set_edit_mode_steps(kBlockDragMode, {drag_track_step, drag_cancel_step});
  display::drawing_state().block_window = draw_block_windows;
}

void block_move() { start_window(BlockOperation::kMove); }
void block_copy() { start_window(BlockOperation::kCopy); }
void block_save() { start_window(BlockOperation::kSave); }
void delete_block() { start_window(BlockOperation::kDelete); }

void begin_route_window(RouteWindowDone done) {
  g_route_done = done;
  start_window(BlockOperation::kRouteBlock);
}

void block_get() {
  BlockState& b = block_state();
  if (b.saved.empty()) {
    shell::error_beep();
    return;
  }
  discard_leftover_window();
  g_origin = shell::menu_engine().current;
  const CursorPoint p = cursor_point();
  b.operation = BlockOperation::kGet;
  b.source = b.saved;
  b.source.colour = kSourceWindowColour;
  b.source.shift(int16_t(p.y - b.saved_reference_y), int16_t(p.x - b.saved_reference_x));
  shell::set_edit_mode(kBlockWindowMode);
  b.rubber_band = false;
  draw_block_window(b.source);
  shell::open_submenu(block_get_menu);
}

void block_window_begin() {
  BlockState& b = block_state();
  BlockWindow& w = drawn_window();
  const CursorPoint p = cursor_point();
  w.y1 = w.y2 = p.y;
  w.x1 = w.x2 = p.x;
  draw_block_window(w);
  b.rubber_band = true;
  shell::set_edit_mode(kBlockWindowMode);
  shell::open_submenu(block_begin_bar_menu);
}

void block_window_end() {
  BlockState& b = block_state();
  if (shell::edit_mode() != kBlockWindowMode) return;
  BlockWindow& w = drawn_window();
  w.normalise();
  b.rubber_band = false;
  switch (b.operation) {
    case BlockOperation::kMove:
      shell::open_submenu(block_move_menu);
      break;
    case BlockOperation::kCopy:
      shell::open_submenu(block_copy_menu);
      break;
    case BlockOperation::kDelete:
      shell::open_submenu(block_delete_menu);
      break;
    case BlockOperation::kSave: {
      const CursorPoint p = cursor_point();
      b.saved_reference_y = p.y;
      b.saved_reference_x = p.x;
      draw_block_window(w);
      end_block_command();
      leave_to_origin();
      break;
    }
    case BlockOperation::kRouteBlock: {
      draw_block_window(w);
      end_block_command();
      leave_to_origin();
      if (g_route_done) g_route_done();
      break;
    }
    default:
      break;
  }
}

void block_move_class() { start_drag(BlockClass::kAll); }
void block_copy_class() { start_drag(chosen_class()); }
void block_get_class() { start_drag(chosen_class()); }

void block_delete_class() {
  BlockState& b = block_state();
  draw_block_window(b.source);
  block_delete(b.source, chosen_class());
  end_block_command();
  back_to_origin_redrawn();
}

void block_place() {
  BlockState& b = block_state();
  if (shell::edit_mode() != kBlockDragMode) return;
  draw_block_window(b.source);
  draw_block_window(b.destination);
  const int16_t dy = int16_t(b.destination.y1 - b.source.y1);
  const int16_t dx = int16_t(b.destination.x1 - b.source.x1);
  const BlockWindow source = b.source;
  if (b.operation == BlockOperation::kMove)
    block_move_all(source, dy, dx);
  else
    block_copy(source, b.item_class, dy, dx);
  end_block_command();
  back_to_origin_redrawn();
}

}  // namespace editing
