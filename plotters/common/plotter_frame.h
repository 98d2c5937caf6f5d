#pragma once
// What every shipped plotter driver shares: the start routine that registers
// the entry table in the driver's own segment, the blocks read from the
// editor's memory, the paper sizes, and buffered output to the handle of the
// port block with its failure latched.
//
// A driver supplies the device language through the hooks below; each
// returns its error code (0 = success).
#include <cstdint>

namespace plotter {

// Paper extents in plot units (mils), along Y then along X, by size code.
struct PaperExtents {
  uint16_t along_y, along_x;
};
// The extents of size code `code` ("A".."E", "3".."0"); false for another code.
bool paper_extents(char code, PaperExtents* out);

// The state every driver keeps.
struct FrameState {
  uint16_t segment = 0;  // the driver's own block
  uint16_t handle = 0;   // output handle from the port block
  bool have_handle = false;
  PaperExtents extents{8000, 10000};
  uint8_t failure = 0;  // the first output failure, returned by every later call
};
FrameState& frame();

// Output: bytes gathered and written to the handle in pieces; a write that
// falls short latches the full-disk code, a DOS error its own code.
void put(const char* text);
void put_number(int32_t value);
// Writes what is gathered; returns the latched failure (0 = none).
uint8_t flush_output();

// Hooks of the device language.
uint8_t on_begin();
uint8_t on_end();
uint8_t on_select_pen(uint8_t pen);
uint8_t on_pen_speed(uint8_t speed, uint8_t units);
uint8_t on_third_value(uint16_t value);
// Start point (first, second words) and end point of a draw.
uint8_t on_draw(uint16_t first1, uint16_t second1, uint16_t first2, uint16_t second2);
// Circle: pen-plotter order (first Y, second X) and radius.
uint8_t on_circle(uint16_t first, uint16_t second, uint16_t radius);
uint8_t on_flash(uint16_t first, uint16_t second);

// The driver's notice printed by its start routine ("$"-ended).
extern const char kDriverNotice[];

}  // namespace plotter
