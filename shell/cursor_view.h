#pragma once
// The cursor and the view: where the cursor is on the screen and on the
// board, which part of the board the board area shows, and the grid.
#include <cstdint>

namespace shell {

constexpr int16_t kAutopanMargin = 8;      // pixels from the board area's edge
constexpr int16_t kListMouseThreshold = 8;  // pixels of mouse travel per list step
constexpr int16_t kViewCentreLimit = 30000;  // mils
constexpr uint16_t kNoMouseReference = 0xFFFF;

struct CursorView {
  int16_t cursor_y = 0, cursor_x = 0;              // screen pixels
  int16_t cursor_board_y = 0, cursor_board_x = 0;  // mils
  uint8_t current_layer = 1;                       // 0..layers - 1
  uint8_t layer_count = 2;                         // number of layers
  int16_t view_y = 0, view_x = 0;                  // board point at the screen centre
  int16_t centre_y = 0, centre_x = 0;              // screen centre of the board area
  uint16_t scale = 5;                              // mils per pixel
  uint16_t previous_scale = 5;
  uint16_t grid = 50;              // mils
  uint16_t grid_hundredths = 5000;  // hundredths of a mil
  bool x_on_grid = true;
  bool autopan = true;
  bool cursor_enabled = true;
  bool cursor_shown = false;
  int16_t last_mouse_y = 0, last_mouse_x = 0;
  uint16_t mouse_present = 0;
  uint16_t menu_mouse_reference = 96;
  int16_t snapshot_y = 0, snapshot_x = 0;
  uint8_t snapshot_layer = 0;
  bool cursor_moved = false;
  uint16_t macro_step = 1;
  bool redrawn = false;  // set by every board redraw, cleared by every event
};
CursorView& cursor_view();

// Board position of screen pixel (y, x); stored as the cursor board position.
// Snaps to the grid when x on grid is set and the current menu is not modal.
void screen_to_board(int16_t y, int16_t x, int16_t* board_y, int16_t* board_x);
void board_to_screen(int16_t board_y, int16_t board_x, int16_t* y, int16_t* x);
void snap_cursor();
// Pans when the cursor is near an edge of the board area; true if it did.
bool autopan_check();
void move_cursor_to(int16_t board_y, int16_t board_x);
void show_cursor();
void hide_cursor();
void compute_screen_centre();
void compute_macro_step();
// Grid snapping of one coordinate: ((v + 1) / grid) * grid, truncating.
int16_t snap_to_grid(int16_t v, uint16_t grid);

}  // namespace shell
