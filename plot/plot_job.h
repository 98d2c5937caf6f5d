#pragma once
// A plot from start to end, and the three destinations that start one.
#include <cstdint>

namespace plot {

enum class PlotResult : uint8_t { kDone, kAborted, kRefused };

// True, with the error beep and a message, when a photo-plot cannot be made
// because no tool list has filled the aperture table yet.
bool photo_plot_refused();

// Runs the plot into DOS handle `handle`: the port block (function 9), the
// paper size (13 hex), the beginning of the plot (0), the passes of the item,
// and the end of the plot (1), which is sent even after an interruption so
// the driver can close its output.
PlotResult run_plot(uint16_t handle);

// The destinations: each sets the destination, updates the status panel and
// plots there; a device or file that cannot be opened shows why and leaves
// the destination as it was.
void plot_to_serial();
void plot_to_parallel();
void plot_to_disk();

}  // namespace plot
