#pragma once
// The plot status panel on the two message lines, and the plot frame on the
// board.
#include <cstdint>

namespace plot {

// Clears rows -2 and -1 and shows every plot setting there: driver and paper
// size, output, item with its details, scale and pen.
void show_plot_status();
// The two lines of the panel, 80 characters each and zero-ended.
constexpr int kPlotStatusChars = 80;
void format_plot_status(char headings[kPlotStatusChars + 1], char values[kPlotStatusChars + 1]);

// The plot window's frame, drawn with exclusive-or in colour 7 from the
// window origin to the origin plus the paper extents over the scale; drawing
// it again removes it. Only while plot mode is on.
void draw_plot_frame();

// True when a far corner of the plot window lies beyond 32,767 mils, where a
// 16-bit coordinate would turn negative.
bool plot_window_wraps();

// Changes the plot window: the frame is removed, `change` runs, and when a
// far corner would wrap the error beep sounds and the origin goes back to
// (0, 0); then the frame is drawn again and the panel updated.
void change_plot_window(void (*change)());

// Plot mode off: the frame is removed and the status panel cleared (Quit,
// Routing).
void leave_plot_mode();

}  // namespace plot
