#pragma once
// Board points to plot points, and the clip rectangle. Everything is worked
// out in 32 bits and clipped before it is narrowed to the 16-bit words of the
// driver blocks, so that a board point far from the window origin at a large
// scale cannot wrap into a wrong line.
#include <cstdint>

namespace plot {

struct PlotPoint {
  int32_t y, x;  // plot units
};

// The plot window in plot units: 0..y_max by 0..x_max, the board window from
// the origin to the origin plus the paper extents (exchanged when rotation is
// on) divided by the scale, times the scale.
struct ClipWindow {
  int32_t y_max, x_max;
};
ClipWindow clip_window();

// The board window in board units: far corner (origin + extent / scale),
// extents exchanged with rotation on.
struct BoardWindow {
  int32_t y_min, y_max, x_min, x_max;
};
BoardWindow board_window();

// ((Y - Y0) x s, (X - X0) x s).
PlotPoint to_plot(int32_t board_y, int32_t board_x);
// A size in plot units: board size x s.
int32_t plot_size(int32_t board_size);

// True when the board point lies in the plot window (edges included).
bool inside_window(int32_t board_y, int32_t board_x);

// Cohen-Sutherland: cuts the line from a to b to the clip window; false when
// it lies wholly outside.
bool clip_line(PlotPoint* a, PlotPoint* b);

}  // namespace plot
