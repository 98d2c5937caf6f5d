#pragma once
// I/O ports: the interval timer (40..43 hex), the speaker gate (61 hex) and
// the EGA sequencer and graphics controller (3C4, 3C5, 3CE, 3CF hex).
#include <cstdint>

namespace port {

void out8(uint16_t port, uint8_t value);
uint8_t in8(uint16_t port);
// Index/data pair: the low byte to `port`, the high byte to `port` + 1, as
// the two out8 calls would (the word output of an index register pair).
void out16(uint16_t port, uint16_t value);

}  // namespace port

namespace timing {

// One delay unit: what an empty loop of 65,536 iterations took on the
// original machine. Bells sound for whole units. A few tens of
// milliseconds in the window; no time at all headless.
void delay_unit();
// Timer ticks (18.2 a second) since the machine started.
uint32_t ticks();

}  // namespace timing
