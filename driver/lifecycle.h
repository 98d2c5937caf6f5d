#pragma once
// Start of graphics and return to text: work buffer, divisor table, the
// timer-tick hook and the video mode.
#include <cstdint>

#include "platform/far.h"

namespace grdrva {

// The timer-tick routine the driver hooks into vector 1C hex: counts the
// tick counter down to 0, then chains to the previous routine.
uint32_t timer_tick(const uint16_t* words, int count);

// Function 0. Returns the status it also stores at `status`.
uint16_t initialise(dos::FarPtr status, int16_t max_divisor, dos::FarPtr buffer_segment);
// Function 2.
void close_graphics();

}  // namespace grdrva
