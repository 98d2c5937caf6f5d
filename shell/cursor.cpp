/*
 * Keeps the cursor in two coordinate systems, screen pixels and board mils, tied together by the
 * view point, the screen centre and the scale in the one shared CursorView. Converting to the
 * board also stores the result as the cursor's board position, while converting back only
 * computes. The cursor is drawn by exclusive-or, so it has to be hidden before its position or
 * layer changes and shown again afterwards; otherwise the old shape stays on the screen.
 */
#include <cstdlib>

#include "display/board_redraw.h"
#include "display/screen_services.h"
#include "platform/mouse.h"
#include "shell/cursor_view.h"
#include "shell/menu_engine.h"
#include "shell/shell_state.h"

namespace shell {
namespace {

// Whether the grid applies now: snapping is on and no modal bar is open,
// so objects between grid points can be picked in modal bars.
bool snapping() {
  return cursor_view().x_on_grid && menu_engine().current_type != kModalBarMenu;
}

// The cursor: single points drawn by exclusive-or in colour 15, an upright
// cross on even layers and a diagonal cross on odd ones.
void draw_cursor_shape() {
  const CursorView& v = cursor_view();
  const bool diagonal = (v.current_layer & 1) != 0;
  for (int k = -5; k <= 5; ++k) {
    if (diagonal) {
      screen::plot_point(int16_t(v.cursor_x + k), int16_t(v.cursor_y + k), 15, 1);
      // Both arms share the centre point. Plotting it a second time would erase it again, so the
      // second arm leaves out k = 0.
      if (k != 0) screen::plot_point(int16_t(v.cursor_x - k), int16_t(v.cursor_y + k), 15, 1);
    } else {
      screen::plot_point(int16_t(v.cursor_x + k), v.cursor_y, 15, 1);
      if (k != 0) screen::plot_point(v.cursor_x, int16_t(v.cursor_y + k), 15, 1);
    }
  }
}

}  // namespace

CursorView& cursor_view() {
  static CursorView view;
  return view;
}

int16_t snap_to_grid(int16_t v, uint16_t grid) {
  // A grid of 0 would divide by zero and means no snapping. With a grid of 50, 149 becomes 150 but
  // 148 becomes 100.
  if (grid == 0) return v;
  return int16_t((int32_t(int16_t(v + 1)) / int32_t(grid)) * int32_t(grid));
}

void screen_to_board(int16_t y, int16_t x, int16_t* board_y, int16_t* board_x) {
  CursorView& v = cursor_view();
  // With scale 5, centre_y 200 and view_y 1000, pixel 210 gives 10 * 5 + 1000 = 1050 mils. The
  // centre must have been computed beforehand.
  int16_t by = int16_t(int16_t(y - v.centre_y) * int16_t(v.scale) + v.view_y);
  int16_t bx = int16_t(int16_t(x - v.centre_x) * int16_t(v.scale) + v.view_x);
  if (snapping()) {
    by = snap_to_grid(by, v.grid);
    bx = snap_to_grid(bx, v.grid);
  }
  v.cursor_board_y = by;
  v.cursor_board_x = bx;
  *board_y = by;
  *board_x = bx;
}

void board_to_screen(int16_t board_y, int16_t board_x, int16_t* y, int16_t* x) {
  const CursorView& v = cursor_view();
  // The division drops fractions of a pixel: at scale 5 an offset of 52 mils is 10 pixels, which
  // converts back to 50. The scale must not be 0.
  const int16_t scale = int16_t(v.scale);
  *y = int16_t(int16_t(board_y - v.view_y) / scale + v.centre_y);
  *x = int16_t(int16_t(board_x - v.view_x) / scale + v.centre_x);
}

void snap_cursor() {
  // With snapping off nothing is converted, so the stored board position stays as it was.
  if (!snapping()) return;
  CursorView& v = cursor_view();
  int16_t by, bx;
  screen_to_board(v.cursor_y, v.cursor_x, &by, &bx);
  board_to_screen(by, bx, &v.cursor_y, &v.cursor_x);
}

bool autopan_check() {
  CursorView& v = cursor_view();
  if (!v.autopan) return false;
  const int16_t* area = shell_state().board_area;  // x min, x max, y min, y max
  // A pan covers half the board area: 400 pixels high at scale 5 gives 200 * 5 = 1000 mils.
  // Callers hide the cursor first, because its pixel position changes here.
  const int16_t half_h = int16_t((area[3] - area[2]) / 2);
  const int16_t half_w = int16_t((area[1] - area[0]) / 2);
  int32_t pan_y = int32_t(half_h) * v.scale;
  int32_t pan_x = int32_t(half_w) * v.scale;
  // Whole grid steps keep the view point aligned with the grid: 1000 mils on a grid of 300 become
  // 900. The cursor still moves by the full half area, so callers snap it afterwards.
  if (v.x_on_grid && v.grid != 0) {
    pan_y -= pan_y % v.grid;
    pan_x -= pan_x % v.grid;
  }
  bool panned = false;
  // One edge is handled per call, the vertical ones first. With the upper edge at 100, a cursor at
  // 107 pans and one at 108 does not.
  if (v.cursor_y - kAutopanMargin < area[2]) {
    if (v.view_y - pan_y >= 0) {
      v.cursor_y = int16_t(v.cursor_y + half_h);
      v.view_y = int16_t(v.view_y - pan_y);
      panned = true;
    }
  } else if (v.cursor_y + kAutopanMargin > area[3]) {
    if (v.view_y + pan_y <= kViewCentreLimit) {
      v.cursor_y = int16_t(v.cursor_y - half_h);
      v.view_y = int16_t(v.view_y + pan_y);
      panned = true;
    }
  } else if (v.cursor_x - kAutopanMargin < area[0]) {
    if (v.view_x - pan_x >= 0) {
      v.cursor_x = int16_t(v.cursor_x + half_w);
      v.view_x = int16_t(v.view_x - pan_x);
      panned = true;
    }
  } else if (v.cursor_x + kAutopanMargin > area[1]) {
    if (v.view_x + pan_x <= kViewCentreLimit) {
      v.cursor_x = int16_t(v.cursor_x - half_w);
      v.view_x = int16_t(v.view_x + pan_x);
      panned = true;
    }
  }
  if (panned) display::redraw();
  return panned;
}

void move_cursor_to(int16_t board_y, int16_t board_x) {
  CursorView& v = cursor_view();
  // The old shape must be erased while the old position is still known. The view point then
  // becomes the target, which puts the cursor at the screen centre.
  hide_cursor();
  v.view_y = board_y;
  v.view_x = board_x;
  board_to_screen(board_y, board_x, &v.cursor_y, &v.cursor_x);
  mouse::set_position(v.cursor_x, v.cursor_y);
  display::redraw();
  show_cursor();
  v.menu_mouse_reference = kNoMouseReference;
}

void show_cursor() {
  CursorView& v = cursor_view();
  // Drawing twice would erase the shape, so cursor_shown makes repeated calls harmless;
  // hide_cursor relies on the same flag.
  if (v.cursor_shown || !v.cursor_enabled) return;
  draw_cursor_shape();
  v.cursor_shown = true;
}

void hide_cursor() {
  CursorView& v = cursor_view();
  if (!v.cursor_shown) return;
  draw_cursor_shape();
  v.cursor_shown = false;
}

void compute_screen_centre() {
  CursorView& v = cursor_view();
  const int16_t* area = shell_state().board_area;
  v.centre_y = int16_t(area[2] + (area[3] - area[2]) / 2);
  v.centre_x = int16_t(area[0] + (area[1] - area[0]) / 2);
}

void compute_macro_step() {
  CursorView& v = cursor_view();
  // A grid of 5,000 hundredths at scale 5 gives 1000 / 100 + 1 = 11 pixels.
  v.macro_step = v.x_on_grid ? uint16_t((v.grid_hundredths / v.scale) / 100 + 1) : 1;
}

}  // namespace shell
