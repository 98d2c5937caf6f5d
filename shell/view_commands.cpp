#include "shell/view_commands.h"

#include <algorithm>
#include <iterator>

#include "display/board_redraw.h"
#include "shell/conditions.h"
#include "shell/cursor_view.h"
#include "shell/input.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_view.h"
#include "shell/number_fields.h"
#include "shell/readout.h"
#include "shell/shell_state.h"
#include "shell/view_settings.h"

namespace shell {
namespace {

constexpr int kZoomTitleScaleAt = 20;

Handler g_library_fit = nullptr;

// Index of the scale in kScales, or -1 for a scale not in the list.
int scale_index(uint16_t scale) {
  const auto* at = std::find(std::begin(kScales), std::end(kScales), scale);
  return at == std::end(kScales) ? -1 : int(at - std::begin(kScales));
}

// Zoom In and Out: one step along the scales, or only leave at the end.
void step_scale(int direction) {
  CursorView& v = cursor_view();
  const int at = scale_index(v.scale);
  const int next = at + direction;
  if (at < 0 || next < 0 || next >= int(std::size(kScales))) {
    leave_menu();
    return;
  }
  v.previous_scale = v.scale;
  v.scale = kScales[next];
  recentre();
  leave_menu();
}

// The scale fit view chooses for q + 1, where q is the larger of the
// extents divided by the board area; never below 2.
uint16_t fit_scale(uint16_t q1) {
  if (q1 >= 50) return 100;
  if (q1 >= 20) return 50;
  if (q1 >= 10) return 20;
  if (q1 >= 5) return 10;
  if (q1 >= 2) return 5;
  return 2;
}

// Makes (y, x) the view centre and the cursor's board position, with the
// cursor on it.
void go_to(int16_t y, int16_t x) {
  CursorView& v = cursor_view();
  v.cursor_board_y = y;
  v.cursor_board_x = x;
  move_cursor_to(y, x);
}

}  // namespace

FitView compute_fit_view(const BoardExtents& e, const int16_t* area) {
  const uint16_t height = uint16_t(e.y_max - e.y_min);
  const uint16_t width = uint16_t(e.x_max - e.x_min);
  const uint16_t area_height = uint16_t(area[3] - area[2]);
  const uint16_t area_width = uint16_t(area[1] - area[0] - kFitViewReadoutPixels);
  const uint16_t q = std::max<uint16_t>(area_height ? uint16_t(height / area_height) : 0,
                                        area_width ? uint16_t(width / area_width) : 0);
  FitView f;
  f.scale = fit_scale(uint16_t(q + 1));
  f.y = int16_t((uint32_t(e.y_min) + e.y_max) / 2);
  f.x = int16_t((uint32_t(e.x_min) + e.x_max) / 2);
  return f;
}

void fit_view() {
  const FitView f = compute_fit_view(board_extents(), shell_state().board_area);
  cursor_view().scale = f.scale;
  compute_macro_step();
  go_to(f.y, f.x);
}

void recentre() {
  CursorView& v = cursor_view();
  hide_cursor();
  const uint16_t scale = v.scale;
  v.scale = v.previous_scale;
  int16_t y, x;
  screen_to_board(v.cursor_y, v.cursor_x, &y, &x);
  v.scale = scale;
  v.view_y = y;
  v.view_x = x;
  v.cursor_y = v.centre_y;
  v.cursor_x = v.centre_x;
  compute_macro_step();
  put_mouse_at(v.cursor_y, v.cursor_x);
  update_zoom_title();
  v.redrawn = true;
  display::redraw();
  show_cursor();
}

void update_zoom_title() {
  format_small_number(zoom_menu.items[0]->text, kZoomTitleScaleAt, cursor_view().scale);
}

void set_library_fit_view(Handler fit) { g_library_fit = fit; }

void zoom_center() {
  CursorView& v = cursor_view();
  v.previous_scale = v.scale;
  recentre();
  leave_menu();
}

void zoom_in() { step_scale(-1); }
void zoom_out() { step_scale(+1); }

void zoom_auto_view() {
  if (shell_state().workspace == 0 && g_library_fit != nullptr)
    g_library_fit();
  else
    fit_view();
  update_zoom_title();
}

void zoom_auto() {
  zoom_auto_view();
  leave_menu();
}

void zoom_select_scale() {
  const uint16_t item = menu_engine().chosen_item;
  if (item < 1 || item > std::size(kScales)) return;
  CursorView& v = cursor_view();
  v.previous_scale = v.scale;
  v.scale = kScales[item - 1];
  recentre();
  leave_two_levels();
}

static void set_units(bool millimetres) {
  readout_settings().millimetres = millimetres;
  place_readout_records();
  show_readout_frame();
  update_grid_texts();
  // The library workspace's status panel shows sizes in the units too.
  if (shell_state().workspace == 0) display::redraw();
  leave_menu();
}

void units_inch() { set_units(false); }
void units_millimeter() { set_units(true); }

void layer_select() {
  const uint16_t item = menu_engine().chosen_item;
  // Keys of layers the board does not have name hidden items: ignored.
  if (item < 1 || item > cursor_view().layer_count) return;
  set_current_layer(uint8_t(item - 1));
  leave_menu();
}

void tag_store() {
  const uint16_t item = menu_engine().chosen_item;
  if (item < 1 || item > kTagCount) return;
  const CursorView& v = cursor_view();
  view_settings().tags[item - 1] = {v.cursor_board_y, v.cursor_board_x};
  leave_menu();
}

void jump_to_tag() {
  const uint16_t item = menu_engine().chosen_item;
  if (item < 1 || item > kTagCount) return;
  const Tag tag = view_settings().tags[item - 1];
  go_to(tag.y, tag.x);
  leave_menu();
}

}  // namespace shell
