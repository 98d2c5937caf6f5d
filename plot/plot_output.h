#pragma once
// One plot run as the primitives see it: the current pen and its fill
// steps, the pen choice before every object, and the driver calls with the
// interruption check after each of them.
#include <cstdint>

namespace plot {

struct PlotRun {
  bool aborted = false;    // Esc at the interruption, or a driver error shown
  uint8_t pen_number = 0;  // the pen (aperture) in use, 0 before the first choice
  int32_t pen_width = 0;   // p, plot units
  bool exact_aperture = false;
  bool filled = true;           // the current object is filled (else one outline)
  uint16_t narrow_objects = 0;  // objects narrower than the pen, this run
};
PlotRun& plot_run();
void reset_plot_run();

// Fill steps of the current pen (recomputed from p before every filled object).
struct FillSteps {
  int32_t step;            // max(10, p - 5)
  int32_t diagonal_step;   // max(10, step x 1,200 / 1,000)
  int32_t diagonal_inset;  // p x 1,200 / 1,000
  int32_t min_step_board;  // max(5, step / s)
  int32_t min_pen_board;   // max(1, p / s)
};
FillSteps fill_steps();

// Calls the driver (plotter_call) unless the run has ended, then passes the
// interruption check: a key typed meanwhile shows "Plotting Is Interrupted.
// Press CR to Resume, Esc to Exit ... "; CR goes on, Esc ends the run with
// "Plotting Is Aborted ! ". A driver error that was shown ends the run too.
// False once the run has ended.
bool driver_step(uint8_t function, uint16_t a = 0, uint16_t b = 0, uint16_t c = 0);

// The status panel with "Plotting Is Aborted ! " over it.
void show_plot_aborted();

// Move and draw in plot units (draw always starts at the last move).
bool plot_move(int32_t y, int32_t x);
bool plot_draw(int32_t y, int32_t x);

// Makes pen (aperture) `number` current without a check and sends it: select
// pen, pen speed with the units, third value. Nothing is sent for 0.
void use_pen(uint8_t number);

// The pen choice before every object: its class (1 round, 2 rectangle,
// 3 line, 4 oval) and its sizes in plot units (vertical and horizontal; the
// smaller is the width w). Sets the pen, p and the exact-aperture flag, and
// sends select pen, pen speed and the third value.
void choose_pen(uint8_t object_class, int32_t vertical, int32_t horizontal);

}  // namespace plot
