// The mouse driver: position within the ranges, button state and the press
// counts of functions 0, 3, 4, 5, 7 and 8. The front end and the key script
// move it through mouse::detail.
#include <algorithm>

#include "internal.h"
#include "platform/ega.h"
#include "platform/mouse.h"

namespace mouse {
namespace {

constexpr int kButtons = 2;

// Both ends belong to the range. min must not exceed max, which std::clamp() requires and
// ordered() ensures.
struct Range {
  int16_t min, max;
};

// presses counts since it was last asked for and cleared; press_x and press_y keep the place of
// the latest press.
struct ButtonState {
  bool down = false;
  uint16_t presses = 0;
  int16_t press_x = 0, press_y = 0;
};

struct Driver {
  bool present = false;
  int16_t x = ega::kWidth / 2, y = ega::kHeight / 2;
  Range horizontal{0, ega::kWidth - 1};
  Range vertical{0, ega::kHeight - 1};
  ButtonState buttons[kButtons];
};

Driver& driver() {
  static Driver d;
  return d;
}

// Takes an int so that a large host coordinate is limited before it is narrowed: 40000 becomes the
// range's max instead of wrapping to a negative number.
int16_t clamp(int value, Range r) { return int16_t(std::clamp(value, int(r.min), int(r.max))); }

void clamp_position() {
  Driver& d = driver();
  d.x = clamp(d.x, d.horizontal);
  d.y = clamp(d.y, d.vertical);
}

// The driver swaps a range given the wrong way round.
Range ordered(int16_t a, int16_t b) { return a <= b ? Range{a, b} : Range{b, a}; }

// Puts position, ranges and press counts back to their defaults. The button states have to be
// saved before the assignment wipes them; if a held button were forgotten, the next host_button()
// call with down set would count as a new press.
void home() {
  Driver& d = driver();
  const bool present = d.present;
  const bool left = d.buttons[0].down, right = d.buttons[1].down;
  d = Driver{};
  d.present = present;
  d.buttons[0].down = left;  // a held button stays held across a reset
  d.buttons[1].down = right;
}

}  // namespace

namespace detail {

bool present() { return driver().present; }

// Unlike home(), this forgets held buttons as well, because it serves a new machine.
void reset_state(bool is_present) {
  driver() = Driver{};
  driver().present = is_present;
}

void host_move(int x, int y) {
  Driver& d = driver();
  d.x = clamp(x, d.horizontal);
  d.y = clamp(y, d.vertical);
}

void host_button(int button, bool down) {
  if (button < 0 || button >= kButtons) return;
  Driver& d = driver();
  ButtonState& b = d.buttons[button];
  // Counts the change from up to down and not the calls: down, down, up, down makes two presses.
  // The position is the one at that moment, so a host_move() has to come before the press it
  // belongs to.
  if (down && !b.down) {
    ++b.presses;
    b.press_x = d.x;
    b.press_y = d.y;
  }
  b.down = down;
}

}  // namespace detail

uint16_t reset(uint16_t* buttons) {
  // Without a driver the answer is 0 and the state stays untouched; otherwise 0xFFFF says that one
  // is there.
  if (!driver().present) {
    if (buttons) *buttons = 0;
    return 0;
  }
  home();
  if (buttons) *buttons = kButtons;
  return 0xFFFF;
}

void read(uint16_t* buttons, int16_t* x, int16_t* y) {
  // Polling comes before the state is looked at, so that whatever it changes is part of this
  // answer.
  machine::poll_for_mouse();
  const Driver& d = driver();
  // Bit 0 is button 0 and bit 1 is button 1, so both held give 3.
  if (buttons) *buttons = uint16_t((d.buttons[0].down ? 1 : 0) | (d.buttons[1].down ? 2 : 0));
  if (x) *x = d.x;
  if (y) *y = d.y;
}

void set_position(int16_t x, int16_t y) {
  Driver& d = driver();
  d.x = clamp(x, d.horizontal);
  d.y = clamp(y, d.vertical);
  // Hands over the limited position and not the requested one, so that the host pointer and the
  // driver agree.
  if (machine::FrontEnd* fe = machine::front_end()) fe->warp_pointer(d.x, d.y);
}

void presses(uint16_t button, uint16_t* count, int16_t* x, int16_t* y) {
  machine::poll_for_mouse();
  Driver& d = driver();
  // For a button the driver does not have, the count is 0 and the current position stands in for a
  // press position.
  if (button >= kButtons) {
    if (count) *count = 0;
    if (x) *x = d.x;
    if (y) *y = d.y;
    return;
  }
  ButtonState& b = d.buttons[button];
  if (count) *count = b.presses;
  if (x) *x = b.press_x;
  if (y) *y = b.press_y;
  // Reading clears the count but keeps the position, so a second call without a press between
  // gives 0 and the same place.
  b.presses = 0;
}

void set_horizontal_range(int16_t min, int16_t max) {
  // A range of 100 to 20 is stored as 20 to 100. The position is then pulled inside it, without
  // moving the host pointer.
  driver().horizontal = ordered(min, max);
  clamp_position();
}

void set_vertical_range(int16_t min, int16_t max) {
  driver().vertical = ordered(min, max);
  clamp_position();
}

}  // namespace mouse
