#pragma once
// Printing message records at their places on the text grid.
#include <cstdint>

#include "shell/message_record.h"

namespace shell {

struct MessageState {
  // Column just after the last text printed; the file services type a name there.
  uint8_t input_column = 0;
};
MessageState& message_state();

// Draws the record's text at its row and column in its colour (7 is drawn
// as 15), ignoring the highlight byte.
void print_message(const MessageRecord& record);
// Draws a record as a menu item: a non-zero highlight byte inverts the
// text's box instead of drawing the text.
void print_menu_item(const MessageRecord& record, bool half_row);
// 71 blanks at row 0, column 0.
void clear_top_line();
// 80 blanks on rows -2 and -1.
void clear_message_lines();

// Colour a record's colour byte is drawn in.
constexpr uint8_t drawn_colour(uint8_t colour) { return colour == 7 ? 15 : colour; }

}  // namespace shell
