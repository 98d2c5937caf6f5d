#pragma once
// Typed input on the text grid: the line editor and the value adjuster, and
// the capacity message.
#include <cstdint>

namespace shell {

// The line editor. `buffer` has the layout of the DOS buffered-input
// buffer: byte 0 = most characters (set by the caller), byte 1 = characters
// typed, then the characters and, when accepted, a carriage return.
// True when accepted with Enter, false when cancelled with Esc.
bool read_line(int8_t row, uint8_t column, uint8_t* buffer);

struct Adjusted {
  uint16_t value;
  bool finished;
};
constexpr uint16_t kAdjustMin = 1;
constexpr uint16_t kAdjustMax = 2000;
// One step of changing a number with Up and Down or the mouse (down
// increases); the caller shows the value and calls again until finished.
Adjusted adjust_value(uint16_t value);

// "Buffer Capacity Exceeded !!!" with the error beep and a wait for a key.
void buffer_full_error();

}  // namespace shell
