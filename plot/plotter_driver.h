#pragma once
// The plotter driver: a program file from the driver directory, loaded at
// start-up into a 32 KB block that it keeps for the whole run.
#include <cstdint>

#include "platform/far.h"

namespace plot {

constexpr uint16_t kPlotterDriverParagraphs = 2048;

struct PlotterDriver {
  bool present = false;
  dos::FarPtr base;  // block segment : 0, the start-up entry
};
PlotterDriver& plotter_driver();

// Loads the configured plotter driver and runs its start-up entry once.
// False, with "Plotter Driver Not Found " printed (no message when no block
// could be had), when it is missing.
bool load_plotter_driver();

}  // namespace plot
