#pragma once
// The library editor's input: the cursor's board point, text typed into a
// line of the status panel, and numbers changed with the value adjuster
// while the panel shows them.
#include <cstdint>

namespace library {

struct BoardPoint {
  int16_t y, x;
};
// The cursor's board position, snapped to the grid as the cursor is.
BoardPoint cursor_point();
// Puts the cursor on a board point of the view (the view does not move).
void put_cursor_at(BoardPoint point);

// Reads at most `width` characters at the value of panel line `line`
// (Enter ends) into `field`, padded with blanks; Escape or an empty entry
// leaves blanks.
void type_panel_text(uint8_t line, uint8_t* field, int width);

// Changes `value` with the value adjuster until Enter, Escape or a button,
// keeping it within low..high; `show` receives every new value. The mouse
// is put back on the cursor afterwards.
using ValueShown = void (*)(uint16_t value);
uint16_t adjust_number(uint16_t value, uint16_t low, uint16_t high, ValueShown show);

}  // namespace library
