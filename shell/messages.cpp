/*
 * Draws message records through the screen services and clears the fixed message rows. Printing a
 * record also stores the column after its text in the shared message state, where typed input can
 * follow on.
 */
#include "shell/messages.h"

#include <cstring>

#include "display/screen_services.h"
#include "shell/macros.h"

namespace shell {
namespace {

// "$"-ended run of blanks.
const char* blanks(int count) {
  // Shared by all calls, so a result lasts until the next one. The count may be 0 to 80.
  static char text[82];
  std::memset(text, ' ', 80);
  text[count] = '$';
  return text;
}

}  // namespace

MessageState& message_state() {
  static MessageState state;
  return state;
}

int message_length(const MessageRecord& record) {
  // The limit of 80 ends the scan even when a text has no "$".
  int n = 0;
  while (n < 80 && record.text[n] != '$') ++n;
  return n;
}

void print_message(const MessageRecord& record) {
  screen::draw_string(record.text, record.column, record.row, drawn_colour(record.colour), 0, 0);
  message_state().input_column = uint8_t(record.column + message_length(record));
  // Prompts overwrite the top line; the capture marker stays in view.
  if (macro_capturing()) show_macro_marker();
}

void print_menu_item(const MessageRecord& record, bool half_row) {
  screen::draw_string(record.text, record.column, record.row, drawn_colour(record.colour),
                      record.highlight, half_row ? 1 : 0);
}

// Covers columns 0 to 70 and leaves the last nine of the row alone.
void clear_top_line() { screen::draw_string(blanks(71), 0, 0, 7, 0, 0); }

void clear_message_lines() {
  screen::draw_string(blanks(80), 0, -2, 7, 0, 0);
  screen::draw_string(blanks(80), 0, -1, 7, 0, 0);
}

}  // namespace shell
