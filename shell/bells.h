#pragma once
// The three bells of the PC speaker and the capacity message.
#include <cstdint>

namespace shell {

// Tones sound only while the Error Bell setting is on.
struct BellSettings {
  bool error_bell = true;
};
BellSettings& bell_settings();

// About 1,000 Hz for 3 delay units: refused keys, file errors, full buffers.
void error_beep();
// About 400 Hz for 1 unit: routing and auto-router signals.
void done_beep();
// About 200 Hz for 2 units: auto-router signals.
void note_beep();

// Sounds `divisor` (of the 1,193,182 Hz timer clock) for `units` delay units.
void sound_tone(uint16_t divisor, int units);

}  // namespace shell
