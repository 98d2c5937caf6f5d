// The I/O port space: the interval timer and speaker gate, and the EGA
// register file. Writes to other ports are ignored; reads give FF hex, as on
// an empty bus.
#include "platform/ports.h"

#include "internal.h"
#include "platform/ega.h"

namespace port {
namespace {

constexpr uint16_t kTimerChannel2 = 0x42;
constexpr uint16_t kTimerMode = 0x43;
constexpr uint16_t kSpeakerGate = 0x61;
constexpr uint16_t kEgaFirst = 0x3C0;
constexpr uint16_t kEgaLast = 0x3CF;

bool is_ega(uint16_t p) { return p >= kEgaFirst && p <= kEgaLast; }

}  // namespace

void out8(uint16_t p, uint8_t value) {
  if (is_ega(p)) return ega::port_out(p, value);
  switch (p) {
    case kTimerMode:
      return speaker::detail::timer_mode(value);
    case kTimerChannel2:
      return speaker::detail::write_channel2(value);
    case kSpeakerGate:
      return speaker::detail::write_gate(value);
    default:
      return;
  }
}

void out16(uint16_t p, uint16_t value) {
  // The EGA's index/data pairs, the driver's every register write, in one step.
  if (ega::port_out_pair(p, uint8_t(value), uint8_t(value >> 8))) return;
  out8(p, uint8_t(value));
  out8(uint16_t(p + 1), uint8_t(value >> 8));
}

uint8_t in8(uint16_t p) {
  if (is_ega(p)) return ega::port_in(p);
  switch (p) {
    case kTimerChannel2:
      return speaker::detail::read_channel2();
    case kSpeakerGate:
      return speaker::detail::read_gate();
    default:
      return 0xFF;
  }
}

}  // namespace port
