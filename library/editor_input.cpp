/*
 * Connects the library commands to the cursor, the status panel and the value adjuster. Positions
 * are converted between screen and board through the shared cursor view, and both input functions
 * update the panel as they work.
 */
#include "library/editor_input.h"

#include <algorithm>

#include "library/status_panel.h"
#include "shell/cursor_view.h"
#include "shell/input.h"
#include "shell/prompts.h"
#include "shell/readout.h"

namespace library {

BoardPoint cursor_point() {
  const shell::CursorView& v = shell::cursor_view();
  BoardPoint p;
  shell::screen_to_board(v.cursor_y, v.cursor_x, &p.y, &p.x);
  return p;
}

void put_cursor_at(BoardPoint point) {
  shell::CursorView& v = shell::cursor_view();
  shell::hide_cursor();
  shell::board_to_screen(point.y, point.x, &v.cursor_y, &v.cursor_x);
  v.cursor_board_y = point.y;
  v.cursor_board_x = point.x;
  shell::put_mouse_at(v.cursor_y, v.cursor_x);
  shell::show_cursor();
  shell::update_readout();
}

void type_panel_text(uint8_t line, uint8_t* field, int width) {
  // Byte 0 holds the capacity, byte 1 receives the typed count and the text starts at byte 2.
  // There is room for 16 characters, so `width` must not be larger. "AB" typed at width 4 fills
  // the field with A, B and two blanks.
  uint8_t buffer[2 + 16 + 1] = {};
  buffer[0] = uint8_t(width);
  clear_value(line);
  const PanelPlace place = panel_place();
  const bool accepted =
      shell::read_line(int8_t(place.row + line), uint8_t(place.column + kPanelValueColumn), buffer);
  const int typed = accepted ? buffer[1] : 0;
  for (int i = 0; i < width; ++i) field[i] = i < typed ? buffer[2 + i] : ' ';
}

uint16_t adjust_number(uint16_t value, uint16_t low, uint16_t high, ValueShown show) {
  value = std::clamp(value, low, high);
  show(value);
  for (;;) {
    const shell::Adjusted step = shell::adjust_value(value);
    // The limited value is what the next round starts from: with a high of 255, a step to 300
    // shows 255 and counting goes on from there. `low` must not exceed `high`.
    value = std::clamp(step.value, low, high);
    show(value);
    if (step.finished) break;
  }
  // The adjuster moved the mouse for its own counting; the cursor stays.
  const shell::CursorView& v = shell::cursor_view();
  shell::put_mouse_at(v.cursor_y, v.cursor_x);
  return value;
}

}  // namespace library
