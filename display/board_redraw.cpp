/*
 * Keeps the colour table and rebuilds the board area from the records. A redraw first rounds the
 * view position to the grid, then clears, lays the dots and draws the items or the library module
 * over them, so the view must be settled before anything is mapped to pixels. Cursor view, board
 * state and drawing state are shared with the item drawers, which find the visible window and the
 * optional hooks there. Open driver batches gather the drawing calls and send them when the
 * outermost one ends.
 */
#include "display/board_redraw.h"

#include <cstring>

#include "board/board_buffers.h"
#include "display/board_primitives.h"
#include "display/display_driver.h"
#include "display/item_drawers.h"
#include "display/screen_services.h"
#include "shell/cursor_view.h"
#include "shell/menu_engine.h"
#include "shell/readout.h"
#include "shell/shell_state.h"

namespace display {
namespace {

// The program's own table, which the configuration replaces at start-up.
uint8_t g_colours[kColourTableEntries] = {8, 7, 14, 2, 1, 5, 14, 6, 6, 9, 7, 3, 5, 0, 0, 0,
                                          4, 2, 1, 6, 3, 5, 7, 6, 4, 2, 9, 5, 3, 14, 7, 6};

constexpr int kConfigLayerColours = 16;

// The first position at or after `edge` that lies a whole number of
// spacings from `centre`.
int16_t first_on_spacing(int16_t edge, int16_t centre, int16_t spacing) {
  // The remainder takes the sign of centre - edge, so an edge beyond the centre needs one spacing
  // added: edge 10, centre 3, spacing 5 gives -2, then 3, hence 13. The spacing must not be zero.
  int offset = (centre - edge) % spacing;
  if (offset < 0) offset += spacing;
  return int16_t(edge + offset);
}

}  // namespace

uint8_t* colour_table() { return g_colours; }

void load_colour_table(const uint8_t* area) {
  // Entries 14 and 15 are not copied and keep their built-in values.
  std::memcpy(g_colours, area, 14);
  std::memcpy(g_colours + kLayerColourEntry, area + kConfigLayerColours, 16);
}

int16_t grid_dot_spacing(uint16_t grid_hundredths, uint16_t grid, uint16_t scale) {
  if (scale == 0) return 0;
  // Whole pixels per grid step are tried first, then pixels per two steps: grid 25 at scale 10
  // gives q = 250, which fails, then 50 / 10 = 5.
  const uint16_t q = uint16_t(grid_hundredths / scale);
  int16_t d = 0;
  if (q % 100 == 0)
    d = int16_t(q / 100);
  else if ((2u * grid) % scale == 0)
    d = int16_t(2u * grid / scale);
  // Grid 20 at scale 10 gives 2, widened to 10, so one dot stands for five grid steps.
  if (d == 2 || d == 4) d = 10;
  if (d == 1 || d == 3) d = 0;
  return d;
}

void draw_grid_dots() {
  const uint8_t colour = g_colours[kGridColourEntry];
  if (colour == 0) return;
  shell::CursorView& v = shell::cursor_view();
  const int16_t d = grid_dot_spacing(v.grid_hundredths, v.grid, v.scale);
  if (d <= 0) return;
  if (v.grid != 0) {
    v.view_y = int16_t(v.view_y / int16_t(v.grid) * int16_t(v.grid));
    v.view_x = int16_t(v.view_x / int16_t(v.grid) * int16_t(v.grid));
  }
  shell::compute_screen_centre();
  const screen::ClipRectangle clip = screen::clip_rectangle();
  const int16_t top = first_on_spacing(clip.y_min, v.centre_y, d);
  const int16_t left = first_on_spacing(clip.x_min, v.centre_x, d);
  // The start offsets count from the clip edges and lie in 0..d-1.
  screen::draw_grid_dots(d, colour, int16_t(left - clip.x_min), int16_t(top - clip.y_min));
}

void draw_board_frame() {
  const Vertex corners[5] = {
      {0, 0}, {0, kBoardFrameMils}, {kBoardFrameMils, kBoardFrameMils}, {kBoardFrameMils, 0}, {0, 0}};
  for (int i = 0; i < 4; ++i) board_line(corners[i], corners[i + 1], kBoardFrameColour, 0);
}

void redraw_board_items() {
  const DriverCallBatch batch;
  shell::CursorView& v = shell::cursor_view();
  board::BoardState& board = board::board_state();
  DrawingState& drawing = drawing_state();
  const bool enabled = v.cursor_enabled;
  const uint16_t current_module = board.current_module;
  shell::hide_cursor();
  // The primitives hide and show the cursor themselves, so the flag stays off until the end; an
  // early return added in between would have to restore it.
  v.cursor_enabled = false;

  drawing.window = visible_window();
  draw_modules();
  draw_board_frame();
  draw_tracks();
  draw_edges();
  draw_zone_outlines();
  draw_free_texts();
  if (drawing.block_window) drawing.block_window();
  if (drawing.ratsnest) drawing.ratsnest(g_colours[kRatsnestColourEntry]);
  if (drawing.force_vectors) drawing.force_vectors(g_colours[kForceVectorColourEntry]);

  board.current_module = current_module;
  ++drawing.redraws;
  v.redrawn = true;
  v.cursor_enabled = enabled;
}

void redraw() {
  const DriverCallBatch batch;
  shell::CursorView& v = shell::cursor_view();
  shell::hide_cursor();
  shell::snap_cursor();
  // Needed here too because draw_grid_dots returns before its own rounding when dots are off;
  // rounding twice changes nothing.
  if (v.grid != 0) {
    v.view_y = int16_t(v.view_y / int16_t(v.grid) * int16_t(v.grid));
    v.view_x = int16_t(v.view_x / int16_t(v.grid) * int16_t(v.grid));
  }
  screen::select_board_area();
  screen::clear_area(g_colours[kBackgroundColourEntry]);
  draw_grid_dots();
  DrawingState& drawing = drawing_state();
  if (shell::shell_state().workspace != 0) {
    redraw_board_items();
    if (drawing.plot_window) drawing.plot_window();
  } else {
    draw_board_frame();
    if (drawing.library_module) drawing.library_module();
  }
  shell::save_list_background();
  shell::show_readout_frame();
}

}  // namespace display
