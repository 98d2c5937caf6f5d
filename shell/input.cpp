/*
 * Merges macro playback, the keyboard and the mouse buttons into one stream of keys, and turns
 * that stream and mouse travel into cursor movement, accept and cancel events. Keypad and mouse
 * movement share one sequence: hide, move, pan, snap, show, update the readout. The last mouse
 * position is kept equal to what the driver reports, so that placing the mouse from here is not
 * taken for travel. Each event call compares the cursor with the snapshot left by the call before.
 */
#include "shell/input.h"

#include "shell/readout.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "shell/cursor_view.h"
#include "shell/macros.h"
#include "shell/menu_engine.h"
#include "shell/shell_state.h"
#include "shell/view_settings.h"

namespace shell {
namespace {

constexpr uint8_t kFirstKeypadScan = 0x47;
constexpr uint8_t kLastKeypadScan = 0x51;

// Indexed by scan code minus 0x47, so codes without a movement, such as 4C, still need their row.
const KeypadMove kKeypad[] = {
    {-1, -1, 0},  // 47 Home
    {-1, 0, 0},   // 48 Up
    {-1, +1, 0},  // 49 PgUp
    {0, 0, -1},   // 4A grey minus
    {0, -1, 0},   // 4B Left
    {0, 0, 0},    // 4C keypad 5
    {0, +1, 0},   // 4D Right
    {0, 0, +1},   // 4E grey plus
    {+1, -1, 0},  // 4F End
    {+1, 0, 0},   // 50 Down
    {+1, +1, 0},  // 51 PgDn
};

// A press of `button` counted since the last look.
bool pressed(uint16_t button) {
  uint16_t count = 0;
  int16_t x, y;
  // The driver resets its count when asked, so a press is reported once and a held button does not
  // repeat.
  mouse::presses(button, &count, &x, &y);
  return count != 0;
}

// Signed pixels for `steps` grid steps at the current scale, truncating.
int16_t step_pixels(int steps) {
  const CursorView& v = cursor_view();
  // With grid 50 and scale 5, one step forward is 51 / 5 = 10 pixels and one step back is -49 / 5
  // = -9; the snap that follows corrects the difference when the grid applies.
  return int16_t((int32_t(steps) * int32_t(v.grid) + 1) / int32_t(v.scale));
}

void move_by_keypad(uint8_t scan) {
  CursorView& v = cursor_view();
  const KeypadMove& move = keypad_move(scan);
  // Hidden before both changes, because the shape depends on the layer as well as on the position.
  hide_cursor();
  v.cursor_y = int16_t(v.cursor_y + step_pixels(move.rows));
  v.cursor_x = int16_t(v.cursor_x + step_pixels(move.columns));
  if (move.layer != 0) {
    const int layer = v.current_layer + move.layer;
    // Steps past the first or last layer are ignored.
    if (layer >= 0 && layer < v.layer_count) set_current_layer(uint8_t(layer));
  }
  // Panning shifts the cursor's pixels, so the snap comes after it and the mouse is placed last,
  // at the final position.
  autopan_check();
  snap_cursor();
  put_mouse_at(v.cursor_y, v.cursor_x);
  show_cursor();
  update_readout();
}

void follow_mouse() {
  CursorView& v = cursor_view();
  uint16_t buttons = 0;
  int16_t x = 0, y = 0;
  mouse::read(&buttons, &x, &y);
  if (y == v.last_mouse_y && x == v.last_mouse_x) return;
  hide_cursor();
  v.last_mouse_y = y;
  v.last_mouse_x = x;
  v.cursor_y = y;
  v.cursor_x = x;
  const bool panned = autopan_check();
  snap_cursor();
  // Without a pan the mouse keeps its unsnapped position, so small travels can add up to the next
  // grid point instead of being pulled back each time.
  if (panned) put_mouse_at(v.cursor_y, v.cursor_x);
  show_cursor();
  update_readout();
}

}  // namespace

// No range check: the scan code must lie between 0x47 and 0x51.
const KeypadMove& keypad_move(uint8_t scan) { return kKeypad[scan - kFirstKeypadScan]; }

uint16_t next_key() {
  // Played keys bypass macro_hook, and the keyboard is not looked at while a macro runs.
  if (macro_playing()) return play_next();
  uint16_t key = kNoKey;
  // check_key only looks; read_key takes the key out of the buffer.
  if (bios::check_key(&key)) {
    key = bios::read_key();
  } else if (cursor_view().mouse_present) {
    if (pressed(0))
      key = kEnterKeyCode;
    else if (pressed(1))
      key = kEscKeyCode;
  }
  if (key == kNoKey) return kNoKey;
  return macro_hook(key);
}

uint16_t wait_key() {
  for (;;) {
    const uint16_t key = next_key();
    if (key != kNoKey) return key;
    machine::wait_for_input();
  }
}

// Goes round macro_hook as well as playback, so the answer given here does not reach a capture.
uint16_t wait_key_or_button() {
  for (;;) {
    uint16_t key = 0;
    if (bios::check_key(&key)) return bios::read_key();
    if (cursor_view().mouse_present) {
      if (pressed(0)) return ' ';
      if (pressed(1)) return 27;
    }
    machine::wait_for_input();
  }
}

bool key_interrupts() {
  uint16_t key = 0;
  return bios::check_interruption_key(&key);
}

bool key_or_button_stops_search() {
  uint16_t key = 0;
  if (bios::interruption_key_waiting(&key)) return true;
  // A button pressed since the search began, by the driver's press counts:
  // the click that chose the command was counted off by the menu, so a
  // button still held from it does not stop the work it started.
  return cursor_view().mouse_present && (pressed(0) || pressed(1));
}

Event get_event() {
  CursorView& v = cursor_view();
  Event event;
  v.redrawn = false;
  const uint16_t key = next_key();
  MenuEngine& engine = menu_engine();
  if (key != kNoKey) {
    // The low byte is the character and the high byte the scan code: 0x1C0D splits into 0x0D and
    // 0x1C.
    const uint8_t ch = uint8_t(key);
    const uint8_t scan = uint8_t(key >> 8);
    // Outside lists, a bar's hot key wins over the keypad and over Enter and Esc.
    if (engine.current_type != kListMenu && run_bar_hot_key(ch)) {
      event.hot_key_ran = true;
    } else if (scan >= kFirstKeypadScan && scan <= kLastKeypadScan) {
      move_by_keypad(scan);
    } else if (key == kEnterKeyCode) {
      event.kind = kEventAccept;
    } else if (ch == 27) {
      event.kind = kEventCancel;
    }
  } else if (v.mouse_present) {
    uint16_t buttons = 0;
    int16_t x = 0, y = 0;
    mouse::read(&buttons, &x, &y);
    // Buttons are asked only while the mouse rests; a press made during travel stays counted in
    // the driver for a later call.
    if (y == v.last_mouse_y && x == v.last_mouse_x) {
      if (pressed(0))
        event.kind = kEventAccept;
      else if (pressed(1))
        event.kind = kEventCancel;
    } else {
      follow_mouse();
    }
  }
  if (macro_capturing()) record_movement();
  v.cursor_moved = v.cursor_y != v.snapshot_y || v.cursor_x != v.snapshot_x ||
                   v.current_layer != v.snapshot_layer;
  // A layer change suppresses an accept or cancel found in the same call.
  if (v.current_layer != v.snapshot_layer) event.kind = kEventNone;
  v.snapshot_y = v.cursor_y;
  v.snapshot_x = v.cursor_x;
  v.snapshot_layer = v.current_layer;
  v.menu_mouse_reference = kNoMouseReference;
  return event;
}

void detect_mouse() {
  CursorView& v = cursor_view();
  v.mouse_present = 0;
  // A null vector means no mouse driver is loaded, so the driver must not be called.
  if (dos::get_vector(0x33).is_null()) return;
  uint16_t buttons = 0;
  if (mouse::reset(&buttons) == 0xFFFF) v.mouse_present = 0xFFFF;
  if (!v.mouse_present) return;
  mouse::set_horizontal_range(1, 2000);
  mouse::set_vertical_range(1, 2000);
}

void limit_mouse_to_board_area() {
  if (!cursor_view().mouse_present) return;
  const int16_t* area = shell_state().board_area;
  mouse::set_horizontal_range(area[0], area[1]);
  mouse::set_vertical_range(area[2], area[3]);
}

void put_mouse_at(int16_t y, int16_t x) {
  CursorView& v = cursor_view();
  if (!v.mouse_present) return;
  mouse::set_position(x, y);
  uint16_t buttons = 0;
  // The driver may clip the position to its ranges, so it is read back; otherwise the next look
  // would see a movement nobody made.
  mouse::read(&buttons, &v.last_mouse_x, &v.last_mouse_y);
}

}  // namespace shell
