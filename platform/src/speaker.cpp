// The PC speaker: channel 2 of the interval timer gives the pitch, the gate
// bits of port 61 hex switch it on and off. Every tone is logged with its
// divisor and the number of delay units it lasted.
#include <cstdio>

#include "internal.h"
#include "platform/ports.h"

namespace speaker::detail {
namespace {

constexpr uint8_t kGateBits = 0x03;  // timer gate and speaker data

struct Speaker {
  // Timer channel 2: access mode (1 low byte, 2 high byte, 3 low then high)
  // and which byte comes next in mode 3.
  uint8_t access = 3;
  bool high_next = false;
  uint16_t divisor = 0;
  uint8_t port61 = 0;
  bool sounding = false;
  uint16_t sounding_divisor = 0;
  unsigned units = 0;
};

Speaker& state() {
  static Speaker s;
  return s;
}

}  // namespace

void reset() { state() = Speaker{}; }

void timer_mode(uint8_t mode) {
  // Only a control word for counter 2 (bits 7..6 = 10) concerns the speaker.
  if ((mode >> 6) != 2) return;
  const uint8_t access = (mode >> 4) & 3;
  if (access == 0) return;  // latch command: nothing to do for the speaker
  state().access = access;
  state().high_next = false;
}

void write_channel2(uint8_t value) {
  Speaker& s = state();
  bool high = s.access == 2;
  if (s.access == 3) {
    high = s.high_next;
    s.high_next = !s.high_next;
  }
  s.divisor =
      high ? uint16_t((s.divisor & 0x00FF) | (value << 8)) : uint16_t((s.divisor & 0xFF00) | value);
  if (s.sounding && s.divisor != s.sounding_divisor) {
    s.sounding_divisor = s.divisor;
    if (machine::FrontEnd* fe = machine::front_end()) fe->speaker(true, s.divisor);
  }
}

uint8_t read_channel2() { return uint8_t(state().divisor); }

void write_gate(uint8_t value) {
  Speaker& s = state();
  s.port61 = value;
  const bool on = (value & kGateBits) == kGateBits;
  if (on == s.sounding) return;
  s.sounding = on;
  machine::FrontEnd* fe = machine::front_end();
  if (on) {
    s.sounding_divisor = s.divisor;
    s.units = 0;
    if (fe) fe->speaker(true, s.divisor);
    return;
  }
  if (fe) fe->speaker(false, s.sounding_divisor);
  char line[48];
  std::snprintf(line, sizeof line, "tone %u %u", unsigned(s.sounding_divisor), s.units);
  machine::log_event(line);
}

uint8_t read_gate() { return state().port61; }

void count_delay_unit() {
  if (state().sounding) ++state().units;
}

}  // namespace speaker::detail

namespace timing {

void delay_unit() {
  speaker::detail::count_delay_unit();
  if (machine::FrontEnd* fe = machine::front_end()) fe->delay_unit();
}

}  // namespace timing
