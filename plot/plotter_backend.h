#pragma once
// The one interface every output device of the plot code implements: the
// plotter driver loaded at start-up (plotter_driver.h) is a backend of it,
// and so is a device compiled into a program (the fabrication export).
// plotter_call() hands each function to the backend in use, with points in
// the block order of plotter_entries.h (photo-plotter X first, pen plotter Y
// first) and plot units as the driver blocks carry them.
#include <cstdint>

namespace plot {

class PlotterBackend {
 public:
  virtual ~PlotterBackend() = default;
  // Each returns the device's error code (0 = success), as a driver entry does.
  virtual uint8_t port() = 0;  // the port block has been filled for this plot
  virtual uint8_t begin_plot() = 0;
  virtual uint8_t end_plot() = 0;
  virtual uint8_t pen_speed(uint8_t speed, uint8_t units) = 0;
  virtual uint8_t third_value(uint16_t value) = 0;
  virtual uint8_t select_pen(uint8_t number) = 0;
  // A line from the start point (the last move, or the last flash) to the end point.
  virtual uint8_t draw(uint16_t first1, uint16_t second1, uint16_t first2, uint16_t second2) = 0;
  // A circle, always in pen-plotter order (Y first), and its radius.
  virtual uint8_t circle(uint16_t first, uint16_t second, uint16_t radius) = 0;
  virtual uint8_t flash(uint16_t first, uint16_t second) = 0;
  // Selects paper size `code` and gives its two extents (along Y, along X);
  // false when the device does not know the size.
  virtual bool paper_size(char code, uint16_t* along_y, uint16_t* along_x) = 0;
  // False for a device no one sits at: the plot code then never waits for a
  // key, shows no message and makes no interruption check.
  virtual bool attended() const { return true; }
};

// The backend in use: the one installed, else the loaded plotter driver when
// there is one, else none (every call is then a no-operation).
PlotterBackend* plotter_backend();
// Installs a backend compiled into the program; nullptr goes back to the
// loaded driver.
void install_plotter_backend(PlotterBackend* backend);

}  // namespace plot
