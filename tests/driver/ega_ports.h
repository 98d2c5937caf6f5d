#pragma once
// Register writes of the emulated EGA for the card's tests: an index, then
// its value, through the sequencer's or the graphics controller's ports.
#include <cstdint>

#include "platform/ega.h"

inline void sequencer(uint8_t index, uint8_t value) {
  ega::port_out(0x3C4, index);
  ega::port_out(0x3C5, value);
}
inline void graphics(uint8_t index, uint8_t value) {
  ega::port_out(0x3CE, index);
  ega::port_out(0x3CF, value);
}
