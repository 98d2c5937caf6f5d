/*
 * Reads typed text and adjusts numbers on the text grid, and reports a full buffer. The line
 * editor keeps control until Enter or Esc, while the adjuster returns after each step so that its
 * caller can redraw the value. The adjuster takes keys before mouse input and sleeps when there is
 * neither.
 */
#include "shell/prompts.h"

#include <algorithm>

#include "display/screen_services.h"
#include "platform/dos.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "shell/bells.h"
#include "shell/cursor_view.h"
#include "shell/input.h"
#include "shell/messages.h"

namespace shell {
namespace {

constexpr uint8_t kInputCursor = 127;
constexpr uint8_t kInputColour = 7;
constexpr int16_t kAdjustMouseRow = 96;

MessageRecord kBufferFull{-1, 28, 12, 0, "Buffer Capacity Exceeded !!!  $"};
MessageRecord kBufferFullBlank{-1, 28, 12, 0, "                              $"};

}  // namespace

// The buffer needs room for the limit plus three bytes: two in front and the closing carriage
// return. A limit of 4 takes 7 bytes.
bool read_line(int8_t row, uint8_t column, uint8_t* buffer) {
  const uint8_t most = buffer[0];
  uint8_t typed = 0;
  screen::draw_character(column, row, kInputCursor, kInputColour, 0);
  for (;;) {
    const uint16_t key = wait_key();
    const uint8_t ch = uint8_t(key);
    if (ch == 13) {
      buffer[2 + typed] = 13;
      buffer[1] = typed;
      return true;
    }
    if (ch == 27) {
      buffer[1] = 0;
      return false;
    }
    if (ch == 8) {
      if (typed == 0) continue;
      // With three characters typed the cursor stands at column + 3; that cell is blanked and the
      // cursor redrawn at column + 2, over the deleted character.
      --typed;
      screen::draw_character(int16_t(column + typed + 1), row, ' ', kInputColour, 0);
      screen::draw_character(int16_t(column + typed), row, kInputCursor, kInputColour, 0);
      continue;
    }
    // Also drops keys without a character, whose low byte is 0.
    if (ch < 32 || typed >= most) continue;
    buffer[2 + typed] = ch;
    screen::draw_character(int16_t(column + typed), row, ch, kInputColour, 0);
    ++typed;
    screen::draw_character(int16_t(column + typed), row, kInputCursor, kInputColour, 0);
  }
}

Adjusted adjust_value(uint16_t value) {
  CursorView& v = cursor_view();
  int16_t mx = 0, my = 0;
  uint16_t buttons = 0;
  if (v.mouse_present) {
    mouse::read(&buttons, &mx, &my);
    v.menu_mouse_reference = uint16_t(my);
    // The mouse is parked on a known row, so its distance from there is the change. Row 99 adds 3,
    // and 1999 would then stop at 2000.
    mouse::set_position(mx, kAdjustMouseRow);
  }
  for (;;) {
    const uint16_t key = next_key();
    if (key != kNoKey) {
      const uint8_t scan = uint8_t(key >> 8), ch = uint8_t(key);
      // Up lowers the value and Down raises it, in line with the mouse.
      if (ch == 0 && scan == 0x48) return {uint16_t(std::max<int>(kAdjustMin, value - 1)), false};
      if (ch == 0 && scan == 0x50) return {uint16_t(std::min<int>(kAdjustMax, value + 1)), false};
      if (ch == 13 || ch == 27) return {value, true};
      return {value, false};
    }
    if (v.mouse_present) {
      uint16_t count = 0;
      int16_t px, py;
      mouse::presses(0, &count, &px, &py);
      uint16_t right = 0;
      mouse::presses(1, &right, &px, &py);
      if (count != 0 || right != 0) return {value, true};
      mouse::read(&buttons, &mx, &my);
      if (my != kAdjustMouseRow) {
        const int changed = std::clamp<int>(value + (my - kAdjustMouseRow), kAdjustMin, kAdjustMax);
        return {uint16_t(changed), false};
      }
    }
    machine::wait_for_input();
  }
}

void buffer_full_error() {
  clear_message_lines();
  print_message(kBufferFull);
  error_beep();
  dos::read_char_no_echo();
  // Same place and width as the message, so it wipes the text once a key is pressed.
  print_message(kBufferFullBlank);
}

}  // namespace shell
