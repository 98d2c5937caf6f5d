// Interrupt vectors and the timer tick.
//
// The vector table lies where the PC keeps it, at 0000:0000 in conventional
// memory, four bytes a vector (offset, then segment). The platform's own code
// sits in a small system segment below the program's memory: an interrupt
// return (the timer tick's default handler) and the mouse driver's entry.
// Their first bytes are in memory too, so a program that looks at the
// instruction a vector points to finds what it would find on a PC.
#include <algorithm>
#include <chrono>

#include "internal.h"
#include "platform/dos.h"
#include "platform/mouse.h"
#include "platform/ports.h"

namespace dos {
namespace {

constexpr uint8_t kTimerTickVector = 0x1C;
constexpr uint8_t kMouseVector = 0x33;
constexpr uint16_t kSystemCodeSegment = 0x0060;
constexpr FarPtr kInterruptReturn{0x0000, kSystemCodeSegment};
constexpr FarPtr kMouseEntry{0x0003, kSystemCodeSegment};
constexpr uint8_t kIretOpcode = 0xCF;
constexpr uint8_t kPushBpOpcode = 0x55;  // the first instruction of a real routine

// The timer runs at 1,193,182 / 65,536 ticks a second (about 18.2).
constexpr uint64_t kTimerInputHz = 1193182;
constexpr uint64_t kTimerDivisor = 65536;
constexpr uint32_t kMaxTicksPerDelivery = 18;

using Clock = std::chrono::steady_clock;
Clock::time_point g_start = Clock::now();
uint32_t g_delivered = 0;
bool g_delivering = false;

uint32_t elapsed_ticks() {
  const auto us =
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - g_start).count();
  return uint32_t(uint64_t(us) * kTimerInputHz / (kTimerDivisor * 1000000u));
}

uint32_t interrupt_return(const uint16_t*, int) { return 0; }

// The mouse driver as a far entry: words[0] is the function number, the
// words after it the function's BX, CX and DX. Function 0 answers DX:AX =
// buttons:status; 4, 7 and 8 take CX and DX; others do nothing.
uint32_t mouse_entry(const uint16_t* words, int count) {
  if (count < 1) return 0;
  auto arg = [&](int i) { return i < count ? int16_t(words[i]) : int16_t(0); };
  switch (words[0]) {
    case 0: {
      uint16_t buttons = 0;
      const uint16_t status = mouse::reset(&buttons);
      return (uint32_t(buttons) << 16) | status;
    }
    case 4:
      mouse::set_position(arg(2), arg(3));
      return 0;
    case 7:
      mouse::set_horizontal_range(arg(2), arg(3));
      return 0;
    case 8:
      mouse::set_vertical_range(arg(2), arg(3));
      return 0;
    default:
      return 0;
  }
}

uint8_t* vector_bytes(uint8_t number) { return linear(0, uint16_t(number * 4), 4); }

}  // namespace

FarPtr get_vector(uint8_t number) {
  const uint8_t* p = vector_bytes(number);
  return FarPtr{peek16(p), peek16(p + 2)};
}

void set_vector(uint8_t number, FarPtr handler) {
  uint8_t* p = vector_bytes(number);
  poke16(p, handler.offset);
  poke16(p + 2, handler.segment);
}

namespace detail {

void reset_vectors(bool mouse_present) {
  for (int i = 0; i < 256; ++i) set_vector(uint8_t(i), FarPtr{});
  forget_far_procs(kSystemCodeSegment);
  *linear(kInterruptReturn) = kIretOpcode;
  register_far_proc(kInterruptReturn, interrupt_return);
  set_vector(kTimerTickVector, kInterruptReturn);
  if (mouse_present) {
    *linear(kMouseEntry) = kPushBpOpcode;
    register_far_proc(kMouseEntry, mouse_entry);
    set_vector(kMouseVector, kMouseEntry);
  } else {
    *linear(kMouseEntry) = 0;
  }
  g_start = Clock::now();
  g_delivered = 0;
}

void deliver_ticks() {
  // A tick routine that looks at the input must not start another round.
  if (g_delivering) return;
  g_delivering = true;
  const uint32_t now = elapsed_ticks();
  const uint32_t pending = now - g_delivered;
  // Ticks beyond a second's worth are lost, as they are when a PC keeps
  // interrupts off for long.
  const uint32_t run = std::min(pending, kMaxTicksPerDelivery);
  g_delivered = now;
  for (uint32_t i = 0; i < run; ++i) far_call(get_vector(kTimerTickVector), {});
  g_delivering = false;
}

}  // namespace detail
}  // namespace dos

namespace timing {
uint32_t ticks() { return dos::elapsed_ticks(); }
}  // namespace timing
