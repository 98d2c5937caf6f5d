// Cursor arithmetic: keypad steps, grid snapping, and the modal-bar rule.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "shell/cursor_view.h"
#include "shell/input.h"
#include "shell/menu_engine.h"

namespace {

void at_grid(uint16_t grid, uint16_t scale, bool snap) {
  shell::CursorView& v = shell::cursor_view();
  v.grid = grid;
  v.grid_hundredths = uint16_t(grid * 100);
  v.scale = scale;
  v.x_on_grid = snap;
  v.view_y = 1000;
  v.view_x = 1000;
}

// Catches steps that round instead of truncating toward zero.
TEST(Cursor, KeypadStepsTruncateBeforeSnapping) {
  test_support::start_editor("{RIGHT}{LEFT}{LEFT}");
  at_grid(25, 5, false);
  shell::CursorView& v = shell::cursor_view();
  const int16_t x0 = v.cursor_x;
  shell::get_event();
  EXPECT_EQ(v.cursor_x, x0 + 5);
  shell::get_event();
  EXPECT_EQ(v.cursor_x, x0 + 1);
  shell::get_event();
  EXPECT_EQ(v.cursor_x, x0 - 3);
}

// Catches snapping that leaves the cursor between grid points, and the
// grid 50 / scale 5 step of 10 pixels.
TEST(Cursor, SnappedStepsLandOnGridPoints) {
  test_support::start_editor("{RIGHT}{LEFT}{LEFT}");
  at_grid(25, 5, true);
  shell::CursorView& v = shell::cursor_view();
  shell::snap_cursor();
  int16_t y, x;
  shell::screen_to_board(v.cursor_y, v.cursor_x, &y, &x);
  const int16_t start = x;
  for (int expected : {25, 0, -25}) {
    shell::get_event();
    EXPECT_EQ(v.cursor_board_x - start, expected);
    EXPECT_EQ(v.cursor_board_x % 25, 0);
  }
  test_support::start_editor("{RIGHT}");
  at_grid(50, 5, true);
  const int16_t x0 = shell::cursor_view().cursor_x;
  shell::get_event();
  EXPECT_EQ(shell::cursor_view().cursor_x, x0 + 10);
}

// Catches snapping inside a modal bar, where objects between grid points
// must stay pickable.
TEST(Cursor, NoSnappingInModalBars) {
  test_support::start_editor();
  at_grid(50, 5, true);
  shell::CursorView& v = shell::cursor_view();
  int16_t y, x;
  shell::menu_engine().current_type = shell::kBarMenu;
  shell::screen_to_board(int16_t(v.centre_y + 3), v.centre_x, &y, &x);
  EXPECT_EQ(y, 1000);  // (15 + 1) / 50 truncates to 0
  shell::menu_engine().current_type = shell::kModalBarMenu;
  shell::screen_to_board(int16_t(v.centre_y + 3), v.centre_x, &y, &x);
  EXPECT_EQ(y, 1015);
}

// Catches layer keys that run past the first or last layer.
TEST(Cursor, LayerKeysStayWithinTheBoard) {
  test_support::start_editor("{@key 4E2B}{@key 4A2D}{@key 4A2D}");
  shell::CursorView& v = shell::cursor_view();
  v.layer_count = 2;
  v.current_layer = 1;
  EXPECT_EQ(shell::get_event().kind, shell::kEventNone);
  EXPECT_EQ(v.current_layer, 1);
  shell::get_event();
  EXPECT_EQ(v.current_layer, 0);
  shell::get_event();
  EXPECT_EQ(v.current_layer, 0);
}

}  // namespace
