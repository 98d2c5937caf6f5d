/*
 * Translates between the cursor's screen position and board points, and backs a command out of its
 * menus. The menu helpers work on the shell's one menu engine, whose stack they shorten through
 * shell::leave_menu; leave_to_object_bar finds its target on that stack and hands it to leave_to.
 */
#include "routing/command_helpers.h"

#include "routing/menu_tables_edit.h"
#include "shell/cursor_view.h"
#include "shell/input.h"
#include "shell/menu_engine.h"
#include "shell/readout.h"
#include "shell/shell_state.h"

namespace routing {

BoardPoint cursor_board_point() {
  const shell::CursorView& v = shell::cursor_view();
  BoardPoint p{};
  shell::screen_to_board(v.cursor_y, v.cursor_x, &p.y, &p.x);
  return p;
}

void put_cursor_at(BoardPoint p) {
  shell::CursorView& v = shell::cursor_view();
  const int16_t* area = shell::shell_state().board_area;  // x min, x max, y min, y max
  int16_t y = 0, x = 0;
  shell::board_to_screen(p.y, p.x, &y, &x);
  // The readout shows the point the cursor now stands on.
  v.cursor_board_y = p.y;
  v.cursor_board_x = p.x;
  if (x < area[0] || x > area[1] || y < area[2] || y > area[3]) {
    shell::move_cursor_to(p.y, p.x);  // the redraw shows the readout
    return;
  }
  // The stored screen position changes only between hiding and showing the cursor, so both calls
  // must stay around the move.
  shell::hide_cursor();
  v.cursor_y = y;
  v.cursor_x = x;
  shell::put_mouse_at(y, x);
  shell::show_cursor();
  shell::update_readout();
}

void leave_list_if_current() {
  const shell::MenuEngine& e = shell::menu_engine();
  if (e.current != nullptr && e.current->type == shell::kListMenu) shell::leave_menu();
}

void leave_to(const shell::MenuDescriptor& menu) {
  shell::MenuEngine& e = shell::menu_engine();
  while (e.depth > 1 && e.current != &menu) {
    const int before = e.depth;
    shell::leave_menu();
    // A leave that does not lower the depth would repeat for ever, so the loop gives up.
    if (e.depth == before) break;
  }
}

void leave_to_object_bar() {
  const shell::MenuEngine& e = shell::menu_engine();
  // Searched from the top, so the nearest bar wins: with a list at index 2 over the Edit bar at 1,
  // one menu is left.
  for (int i = e.depth - 1; i >= 0; --i) {
    if (e.stack[i] == &edit_bar_menu || e.stack[i] == &delete_object_bar_menu) {
      leave_to(*e.stack[i]);
      return;
    }
  }
  shell::leave_menu();
}

void close_menus_to_top_line() {
  shell::MenuEngine& e = shell::menu_engine();
  while (e.depth > 1) {
    const int before = e.depth;
    shell::leave_menu();
    if (e.depth == before) break;
  }
}

}  // namespace routing
