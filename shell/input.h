#pragma once
// The key source and the event source.
#include <cstdint>

namespace shell {

constexpr uint16_t kNoKey = 0;
constexpr uint16_t kEnterKeyCode = 0x1C0D;
constexpr uint16_t kEscKeyCode = 0x011B;

enum EventKind : uint8_t { kEventNone = 0, kEventAccept = 1, kEventCancel = 2 };

struct Event {
  EventKind kind = kEventNone;
  bool hot_key_ran = false;
};

// A key from a running macro, the keyboard, or a mouse button (left = Enter,
// right = Esc); kNoKey when nothing is waiting. Does not wait.
uint16_t next_key();
// Waits for next_key.
uint16_t wait_key();
// Waits for a keyboard key (no macro) or a button: the key, or 32 for the
// left button and 27 for the right one.
uint16_t wait_key_or_button();
// The check that long work (the copper search, the route search, plotting)
// makes between its steps: true when a key was pressed, which is taken and
// thrown away. Keys of the harness's script do not arrive here unless the
// script sends them with {@break}.
bool key_interrupts();
// The route search's check: true when a key waits (it is left in the
// buffer, so the menu reads it afterwards) or, with a mouse, a button was
// pressed (the press is taken).
bool key_or_button_stops_search();
// One event for the main loop; runs bar-menu hot keys itself.
Event get_event();

void detect_mouse();
void limit_mouse_to_board_area();
void put_mouse_at(int16_t y, int16_t x);

// Keypad rows: scan code 47..51 hex to cursor rows, columns and layer change.
struct KeypadMove {
  int8_t rows, columns, layer;
};
const KeypadMove& keypad_move(uint8_t scan);

}  // namespace shell
