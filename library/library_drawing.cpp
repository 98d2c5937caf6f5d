/*
 * Draws the work-buffer module by walking its outline, pad and name text sections from their fixed
 * starts to their current ends. The whole-module drawer uses the same single-record drawers as the
 * commands for pads and name texts, while the outline goes through a drawer that connects its
 * points. Colours are looked up in the display's table at each draw.
 */
#include "library/library_drawing.h"

#include "board/board_buffers.h"
#include "display/board_primitives.h"
#include "display/board_redraw.h"
#include "display/item_drawers.h"
#include "editing/text_drawing.h"
#include "editing/text_layout.h"
#include "library/editor_state.h"
#include "library/status_panel.h"
#include "shell/cursor_view.h"

namespace library {
namespace {

constexpr uint8_t kAnchorGlyph = '+';
constexpr uint8_t kXorMode = 1;

board::BoardState& state() { return board::board_state(); }

}  // namespace

void draw_work_pad(uint16_t offset, uint8_t write_mode) {
  const board::PadRecord pad = work_pad(offset);
  display::pad_shape(pad, display::pad_colour(pad), write_mode);
}

void draw_work_name_text(uint16_t offset, uint8_t write_mode) {
  editing::draw_text_strokes(editing::name_text_placement(work_name_text(offset).at(0)),
                             display::colour_table()[display::kModuleNameColourEntry], write_mode);
}

// `second` must not be the first outline point, since the point one record before it is read too.
// The join flag is not looked at, so the caller decides whether the two points belong together.
void draw_outline_segment(uint16_t second, uint8_t write_mode) {
  const board::OutlinePoint a = work_outline_point(uint16_t(second - board::kOutlinePointBytes));
  const board::OutlinePoint b = work_outline_point(second);
  display::board_line({a.y(), a.x()}, {b.y(), b.x()},
                      display::colour_table()[display::kOutlineColourEntry], write_mode);
}

// To move the anchor, call this before the anchor changes and again afterwards; once the old
// position is overwritten, the old mark can no longer be erased.
void draw_anchor_mark() {
  int16_t y, x;
  shell::board_to_screen(anchor_y(), anchor_x(), &y, &x);
  shell::hide_cursor();
  editing::draw_glyph_on_screen(kAnchorGlyph, editing::kGlyphUpright, y, x, kAnchorMarkPixels,
                                kAnchorMarkPixels,
                                display::colour_table()[display::kAnchorColourEntry], kXorMode);
  shell::show_cursor();
}

void draw_library_module() {
  display::OutlineDrawer outline{display::colour_table()[display::kOutlineColourEntry], 0};
  for (uint16_t p = board::kLibraryOutlineStart; p < state().library_outline_end;
       p = uint16_t(p + board::kOutlinePointBytes))
    outline.add_point(work_outline_point(p));
  outline.finish();
  for (uint16_t p = board::kLibraryPadStart; p < state().library_pad_end;
       p = uint16_t(p + board::kPadRecordBytes))
    draw_work_pad(p, 0);
  for (uint16_t t = board::kLibraryNameTextStart; t < state().library_name_text_end;
       t = uint16_t(t + board::kNameTextBytes))
    draw_work_name_text(t, 0);
  // The mark toggles, so the picture must not already show it when the module is drawn, or this
  // call would remove it.
  draw_anchor_mark();
  show_status_panel();
}

}  // namespace library
