// The drawing state, the visible window, and the drawers of modules and
// free texts (tracks, edges and zones: track_drawer.cpp).
#include "display/item_drawers.h"

#include "board/board_walk.h"
#include "display/board_primitives.h"
#include "display/board_redraw.h"
#include "display/screen_services.h"
#include "editing/text_drawing.h"
#include "editing/text_layout.h"
#include "editing/text_settings.h"
#include "shell/cursor_view.h"
#include "shell/shell_state.h"

namespace display {
namespace {

// One instance serves the whole program; the redraw code stores the visible window in it, and the
// drawers here read the drag colour and the force-vector hook from it.
DrawingState g_state;

}  // namespace

DrawingState& drawing_state() { return g_state; }

VisibleWindow visible_window() {
  const shell::CursorView& v = shell::cursor_view();
  const int16_t* area = shell::shell_state().board_area;
  const int32_t half_width = (area[1] - area[0]) / 2 + kVisibleMarginPixels;
  const int32_t half_height = (area[3] - area[2]) / 2 + kVisibleMarginPixels;
  // Scale is mils per pixel: an area 400 pixels wide at scale 10 reaches 2000 mils to each side of
  // the view centre, plus ten times the margin. The 32-bit sums keep bounds beyond the 16-bit
  // coordinate range from wrapping.
  const int32_t across = half_width * v.scale, down = half_height * v.scale;
  return VisibleWindow{v.view_y - down, v.view_y + down, v.view_x - across, v.view_x + across};
}

void OutlineDrawer::flush() {
  // A lone point makes no line and is dropped. The end marker takes the pair after the last point,
  // so points_ must hold one pair more than the points gathered.
  if (count_ >= 2) {
    points_[2 * count_] = int16_t(screen::kPointListEnd);
    points_[2 * count_ + 1] = 0;
    shell::hide_cursor();
    screen::draw_polyline(points_, colour_, write_mode_);
    shell::show_cursor();
  }
  count_ = 0;
}

void OutlineDrawer::add(int16_t y, int16_t x) {
  points_[2 * count_] = y;
  points_[2 * count_ + 1] = x;
  ++count_;
}

void OutlineDrawer::add_point(board::OutlinePoint point) {
  // A clear bit 0 starts a new polyline, so the one gathered so far is drawn first; on the very
  // first point that flush does nothing.
  if ((point.join_flag() & 1) == 0) {
    flush();
  } else if (count_ == kOutlineChunkPoints) {
    // A full chunk is drawn and its last point becomes the first of the next, which keeps a long
    // polyline unbroken. The point is copied before flush resets the count that locates it.
    const int16_t y = points_[2 * count_ - 2], x = points_[2 * count_ - 1];
    flush();
    add(y, x);
  }
  int16_t y, x;
  shell::board_to_screen(point.y(), point.x(), &y, &x);
  add(y, x);
}

void draw_module_outline(uint16_t module, uint8_t colour, uint8_t write_mode) {
  OutlineDrawer line{colour, write_mode};
  for (uint16_t p = board::first_outline_point(module); p != board::kNoRecord;
       p = board::next_outline_point(module, p))
    line.add_point(board::outline_point_at(p));
  // No later point flushes the last polyline, so it has to be ended here.
  line.finish();
}

void draw_module_pads(uint16_t module, uint8_t write_mode) {
  for (uint16_t p = board::first_pad(module); p != board::kNoRecord;
       p = board::next_pad(module, p)) {
    const board::PadRecord pad = board::pad_at(p);
    // With the built-in colours a pad on both sides gets 2 | 1 = 3.
    pad_shape(pad, pad_colour(pad), write_mode);
  }
}

void draw_name_text(uint16_t text, uint8_t write_mode) {
  editing::draw_text_strokes(editing::name_text_placement(board::name_text_at(text).at(0)),
                             colour_table()[kModuleNameColourEntry], write_mode);
}

void draw_module_names(uint16_t module, uint8_t write_mode) {
  for (uint16_t t = board::first_name_text(module); t != board::kNoRecord;
       t = board::next_name_text(module, t)) {
    draw_name_text(t, write_mode);
  }
}

void draw_module(uint16_t module, uint8_t write_mode) {
  draw_module_outline(module, colour_table()[kOutlineColourEntry], write_mode);
  draw_module_pads(module, write_mode);
  draw_module_names(module, write_mode);
}

void draw_drag_image(uint16_t module) {
  // While a module is dragged only its outline is drawn, without pads or names, and the hook may
  // be unset.
  draw_module_outline(module, g_state.drag_colour, kDragWriteMode);
  if (g_state.module_force_vector) g_state.module_force_vector(module);
}

void draw_modules() {
  // Read once before the walk, so the choice between drag image and full drawing stays the same
  // for the whole pass.
  const uint16_t picked = board::board_state().picked_module;
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m)) {
    if (m == picked)
      draw_drag_image(m);
    else
      draw_module(m, 0);
  }
}

uint8_t free_text_colour(board::FreeText text) {
  // The mask keeps the index within entries 16..31 whatever the record holds: layer code 0x12
  // becomes 2 and picks entry 18.
  if (text.text_type() == board::kCopperText)
    return colour_table()[kLayerColourEntry + (text.layer_code() & 0x0F)];
  return colour_table()[kFreeTextColourEntry];
}

void draw_free_text(uint16_t text, uint8_t write_mode) {
  const board::FreeText record = board::free_text_at(text);
  // Taken from each record just before its placement and strokes are worked out, so that a text is
  // not drawn with the settings of the one before it.
  editing::take_text_settings(record);
  editing::draw_text_strokes(editing::free_text_placement(record.at(0)), free_text_colour(record),
                             write_mode);
}

void draw_free_texts() {
  for (uint16_t t = board::first_free_text(); t != board::kNoRecord; t = board::next_free_text(t))
    draw_free_text(t, 0);
}

}  // namespace display
