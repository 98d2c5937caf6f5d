#pragma once
// The routing tests: a started editor (grid 50, scale 5) with the top menu
// line open and the routing, outline and block state fresh; the cursor is
// put on board points and the edit mode's track step run as the main loop
// runs it between events.
#include <cstdint>
#include <string>

#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "editing/block_commands.h"
#include "editing/block_windows.h"
#include "shell/editor_fixture.h"
#include "routing/command_helpers.h"
#include "routing/outline_drawing.h"
#include "routing/route_parameters.h"
#include "shell/bells.h"
#include "shell/cursor_view.h"
#include "shell/edit_modes.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_main.h"
#include "shell/readout.h"
#include "shell/view_settings.h"

namespace routing_test {

inline void start(const std::string& keys = "") {
  test_support::start_editor(keys);
  shell::menu_engine() = shell::MenuEngine{};
  shell::view_settings() = shell::ViewSettings{};
  shell::readout_settings() = shell::ReadoutSettings{};
  shell::bell_settings() = shell::BellSettings{};
  routing::route_parameters() = routing::RouteParameters{};
  routing::zone_settings() = routing::ZoneSettings{};
  editing::block_state() = editing::BlockState{};
  board::make_fresh_board_state();
  board::board_state().layer_count_code = 1;
  shell::set_edit_mode(0);
  routing::install_outline_modes();
  editing::install_block_modes();
  shell::CursorView& v = shell::cursor_view();
  v.view_y = 1000;
  v.view_x = 1000;
  shell::compute_screen_centre();
  shell::open_menu(shell::top_menu_line);
}

// The cursor moves to the board point and the loop's track step follows.
inline void move_to(int16_t y, int16_t x) {
  routing::put_cursor_at({y, x});
  shell::track_step();
}

// Escape as the main loop takes it in a bar: the cancel step, then one
// level back.
inline void escape() {
  shell::cancel_step();
  shell::leave_menu();
}

struct Point {
  uint8_t flags;
  int16_t y, x;
  bool operator==(const Point&) const = default;
};

inline std::vector<Point> points(board::PointBuffer which) {
  std::vector<Point> out;
  for (uint16_t i = 0; i < board::point_count(which); ++i) {
    const board::PointRecord r = board::point_record(which, i);
    out.push_back({r.flags(), r.y(), r.x()});
  }
  return out;
}

inline bool beeped() { return test_support::events().find("tone") != std::string::npos; }

}  // namespace routing_test
