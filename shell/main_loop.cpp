/*
 * Prepares the board area, cursor, view and first menu, then drives the editor one turn at a time
 * in a loop that run_editor does not leave. A turn goes to list_menu_step while a list menu is
 * current; otherwise it takes one event and passes it on. A turn that returns false lets the loop
 * show the cursor and wait for input.
 */
#include "display/board_redraw.h"
#include "display/screen_services.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "shell/cursor_view.h"
#include "shell/edit_modes.h"
#include "shell/input.h"
#include "shell/menu_engine.h"
#include "shell/messages.h"
#include "shell/readout.h"
#include "shell/shell_state.h"
#include "shell/startup_board.h"
#include "shell/view_settings.h"
#include "shell/menu_tables_main.h"

namespace shell {
namespace {

// One turn of the main loop; false when nothing at all happened, so the
// loop may wait for input instead of spinning.
bool main_loop_turn() {
  if (menu_engine().current_type == kListMenu) return list_menu_step();
  const Event event = get_event();
  switch (event.kind) {
    case kEventAccept:
      run_default_action();
      return true;
    case kEventCancel:
      cancel_step();
      leave_menu();
      return true;
    case kEventNone:
      track_step();
      // With no event, a hot key that ran or a moved cursor still counts as activity, so the loop
      // turns again without waiting.
      return event.hot_key_ran || cursor_view().cursor_moved;
  }
  return false;
}

}  // namespace

ShellState& shell_state() {
  static ShellState state;
  return state;
}

void run_editor() {
  ShellState& state = shell_state();
  CursorView& v = cursor_view();
  // The board area and the limits of the pull-down menus.
  screen::ClipRectangle area;
  screen::clip_control(0, &area);
  state.board_area[0] = area.x_min;
  state.board_area[1] = area.x_max;
  state.board_area[2] = area.y_min;
  state.board_area[3] = area.y_max;
  if (v.mouse_present) {
    mouse::set_horizontal_range(1, 2000);
    mouse::set_vertical_range(1, 2000);
  }
  state.row_height = 10;
  state.menu_floor = int16_t(area.y_max + 20);

  // Board point (0, 0) at the top-left corner of the board area.
  compute_screen_centre();
  set_yes_no_texts();
  v.cursor_y = v.centre_y;
  v.cursor_x = v.centre_x;
  const auto start_coordinate = [&](int16_t pixels) {
    int16_t value = int16_t(pixels * int16_t(v.scale));
    // Both divisions drop the remainder: 79 pixels at scale 3 give 237, then 230, and with grid 25
    // finally 225. Grid 0 skips the second step, which would divide by zero.
    value = int16_t(value / 10 * 10);
    return v.grid != 0 ? int16_t(value / int16_t(v.grid) * int16_t(v.grid)) : value;
  };
  v.view_y = start_coordinate(int16_t(v.centre_y - area.y_min));
  v.view_x = start_coordinate(int16_t(v.centre_x - area.x_min));
  v.cursor_board_y = v.view_y;
  v.cursor_board_x = v.view_x;

  menu_engine().again_enabled = false;
  compute_macro_step();
  place_readout_records();
  limit_mouse_to_board_area();
  put_mouse_at(v.cursor_y, v.cursor_x);

  load_startup_board();

  clear_top_line();
  show_current_layer();
  run_startup_macro();
  // The menu opened here is the bottom stack entry, which leave_menu refuses to remove.
  open_menu(top_menu_line);

  for (;;) {
    if (machine::close_requested()) {
      machine::clear_close_request();
      ask_abandon_program();
    }
    if (main_loop_turn()) continue;
    show_cursor();
    machine::wait_for_input();
  }
}

}  // namespace shell
