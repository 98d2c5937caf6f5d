#pragma once
// The plot primitives. Each takes board units, applies the transform, the
// clipping and the pen choice, and draws through the driver: outlines and
// concentric fills on a pen plotter, flashes on a photo-plotter. Filled or
// single-outline drawing follows plot_run().filled.
#include <cstdint>

#include "editing/text_layout.h"

namespace plot {

// A round object of diameter d (skipped when its centre is outside the window).
void plot_round(int32_t y, int32_t x, int32_t diameter);
// A rectangle of a (along Y) by b (along X) around its centre (skipped by
// its centre): the body of a segment along the longer side.
void plot_rectangle(int32_t y, int32_t x, int32_t a, int32_t b);
// An oval: its straight part and a round at each end of it.
void plot_oval(int32_t y, int32_t x, int32_t a, int32_t b);
// A track body of width w from (y1, x1) to (y2, x2), cut at the window edge.
void plot_track_body(int32_t y1, int32_t x1, int32_t y2, int32_t x2, int32_t width);
// One line, cut at the window edge.
void plot_stroke(int32_t y1, int32_t x1, int32_t y2, int32_t x2);
// A text laid out in board units, drawn in the stroke font in plot units.
void plot_text(const editing::TextPlacement& text);

// Lower-level pieces the passes use as well.
// A circle of `radius` plot units around a board centre (no pen choice).
void plot_circle_at(int32_t y, int32_t x, int32_t radius);
// A line in plot units, cut at the window edge (no pen choice).
void plot_line(int32_t y1, int32_t x1, int32_t y2, int32_t x2);
// The outline of an a-by-b rectangle around a board centre, each side
// shortened by `shorten` board units and kept centred (no pen choice).
void plot_rectangle_outline(int32_t y, int32_t x, int32_t a, int32_t b, int32_t shorten);

}  // namespace plot
