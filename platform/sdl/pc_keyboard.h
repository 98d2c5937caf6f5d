#pragma once
// The PC keyboard as the BIOS sees it: a physical key (its scan code, and
// whether it is one of the grey keys of the separate cursor block) plus the
// shift states give the 16-bit key code the BIOS puts in its buffer.
// Host-independent, so the window front end and the tests share it.
#include <cstdint>

namespace pc_keyboard {

struct Shifts {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool num_lock = false;
  bool caps_lock = false;
};

// Scan codes of keys without a place in the original 83-key layout.
constexpr uint8_t kF11 = 0x57;
constexpr uint8_t kF12 = 0x58;

// `grey` marks the separate cursor block (arrows, Home, End, PgUp, PgDn,
// Ins, Del), which ignores Num Lock, and the keypad's Enter and slash.
// Returns 0 for combinations the BIOS does not report (e.g. Ctrl-1) and for
// the shift keys themselves.
uint16_t key_code(uint8_t scan, bool grey, const Shifts& shifts);

}  // namespace pc_keyboard
