#pragma once
// Calling the loaded plotter driver: the function numbers of the plot code,
// the coordinate order of the blocks, and the check of every error code.
#include <cstdint>

namespace plot {

enum PlotterFunction : uint8_t {
  kBeginPlotFunction = 0x00,
  kEndPlotFunction = 0x01,
  kSelectPenFunction = 0x02,
  kPenSpeedFunction = 0x03,
  kThirdValueFunction = 0x05,
  kFlashFunction = 0x06,
  kPortFunction = 0x09,
  kPaperExtentsFunction = 0x0B,
  kMoveFunction = 0x0E,
  kDrawFunction = 0x0F,
  kCircleFunction = 0x10,
  kCircleFunction2 = 0x11,
  kSelectSizeFunction = 0x13,
};

// Highest error code that has a message; codes above it count as success.
constexpr uint8_t kLastDriverErrorCode = 18;
constexpr int kDriverMessageChars = 36;

struct PlotterCalls {
  uint16_t last_error = 0;  // the last error code after the check (0 = success)
  uint16_t calls = 0;       // driver calls made since the counter was cleared
  bool disk_full = false;   // a call returned kDriverDiskFull
};
PlotterCalls& plotter_calls();

// Calls driver function `function` with its arguments (coordinates in plot
// units as (Y, X); for the circle, c is the radius; for the paper functions,
// a is the size code character), then checks the error code: above 18 it
// counts as 0; 2 is kept without a message; 1 and 3..18 show their message on
// the message line in yellow, sound the error beep and wait for a key.
// Returns the checked code. Without a loaded driver nothing is called and 0
// is returned. Move (0E hex) makes no call: it remembers the start point that
// every later draw starts from.
uint8_t plotter_call(uint8_t function, uint16_t a = 0, uint16_t b = 0, uint16_t c = 0);

// A point in the pen-plotter order of the blocks: (Y, X), or (E - X, Y)
// with rotation on, E the first paper extent.
void pen_order(uint16_t y, uint16_t x, uint16_t* first, uint16_t* second);

// Fills the port block from the plot settings for the destination, with
// `handle` as the output handle.
void fill_port_block(uint16_t handle);

// The paper extents the driver gave for the current paper size (function
// 0B hex) into the plot settings; 0, 0 when it gave none.
void ask_paper_extents();

// Shows an error code's message, beep and wait as the check does; code 2
// and codes without a message show nothing.
void show_driver_error(uint8_t code);

}  // namespace plot
