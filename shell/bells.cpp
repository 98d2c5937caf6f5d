/*
 * Sounds the PC speaker through timer channel 2. The three beeps share sound_tone, which holds the
 * caller until the delay is over and returns at once when the bell is off.
 */
#include "shell/bells.h"

#include "platform/ports.h"

namespace shell {
namespace {

constexpr uint16_t kTimerMode = 0x43;
constexpr uint16_t kTimerChannel2 = 0x42;
constexpr uint16_t kSpeakerGate = 0x61;
constexpr uint8_t kChannel2SquareWave = 0xB6;  // channel 2, low then high byte, mode 3
constexpr uint8_t kGateAndData = 0x03;

}  // namespace

BellSettings& bell_settings() {
  static BellSettings settings;
  return settings;
}

void sound_tone(uint16_t divisor, int units) {
  if (!bell_settings().error_bell) return;
  port::out8(kTimerMode, kChannel2SquareWave);
  // The mode byte fixes this order: 2982 is 0x0BA6, so 0xA6 goes out before 0x0B.
  port::out8(kTimerChannel2, uint8_t(divisor));
  port::out8(kTimerChannel2, uint8_t(divisor >> 8));
  // The port's other bits are read first so that they are written back unchanged.
  const uint8_t gate = port::in8(kSpeakerGate);
  port::out8(kSpeakerGate, gate | kGateAndData);
  for (int i = 0; i < units; ++i) timing::delay_unit();
  port::out8(kSpeakerGate, gate & uint8_t(~kGateAndData));
}

void error_beep() { sound_tone(1193, 3); }
void done_beep() { sound_tone(2982, 1); }
void note_beep() { sound_tone(5965, 2); }

}  // namespace shell
