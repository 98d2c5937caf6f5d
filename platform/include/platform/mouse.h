#pragma once
// Mouse driver (interrupt 33 hex). Positions are in the driver's virtual
// screen, which in graphics mode is the 640 x 350 pixel screen; every position
// is kept within the ranges set by functions 7 and 8.
#include <cstdint>

namespace mouse {

// Function 0: returns FFFF hex when a driver is present, else 0.
uint16_t reset(uint16_t* buttons);
// Function 3: button state (bit 0 left, bit 1 right) and position.
void read(uint16_t* buttons, int16_t* x, int16_t* y);
// Function 4.
void set_position(int16_t x, int16_t y);
// Function 5: presses of `button` (0 left, 1 right) since the last call,
// which clears the count, and the position of the last press.
void presses(uint16_t button, uint16_t* count, int16_t* x, int16_t* y);
// Functions 7 and 8.
void set_horizontal_range(int16_t min, int16_t max);
void set_vertical_range(int16_t min, int16_t max);

}  // namespace mouse
