/*
 * Maps board points to plot units and cuts lines to the paper. Origin, scale, rotation and paper
 * extents are read from the shared plot settings at each call, so a change takes effect at once.
 * The board window and the clip window come from the same extents and agree at their far edges.
 */
#include "plot/plot_geometry.h"

#include "plot/plot_settings.h"

namespace plot {
namespace {

// One bit for each side of the window, so that codes can be combined. Y grows downwards: a
// negative y is above.
enum Outcode : uint8_t { kAbove = 1, kBelow = 2, kLeft = 4, kRight = 8 };

uint8_t outcode(const PlotPoint& p, const ClipWindow& w) {
  uint8_t code = 0;
  if (p.y < 0) code |= kAbove;
  if (p.y > w.y_max) code |= kBelow;
  if (p.x < 0) code |= kLeft;
  if (p.x > w.x_max) code |= kRight;
  return code;
}

// Extents along board Y and X: the paper's, exchanged with rotation on.
void window_extents(int32_t* along_y, int32_t* along_x) {
  const PlotSettings& s = plot_settings();
  // In photo mode the extents are not exchanged, even if the rotation flag is set.
  const bool turned = s.rotation && !s.photo_mode;
  *along_y = turned ? s.extent_x : s.extent_y;
  *along_x = turned ? s.extent_y : s.extent_x;
}

// A scale of 0 counts as 1, since the windows divide by it.
int32_t scale() { return plot_settings().scale == 0 ? 1 : plot_settings().scale; }

}  // namespace

BoardWindow board_window() {
  const PlotSettings& s = plot_settings();
  int32_t along_y = 0, along_x = 0;
  window_extents(&along_y, &along_x);
  return {s.origin_y, s.origin_y + along_y / scale(), s.origin_x, s.origin_x + along_x / scale()};
}

ClipWindow clip_window() {
  int32_t along_y = 0, along_x = 0;
  window_extents(&along_y, &along_x);
  // Dividing and multiplying back rounds down to a whole board unit: an extent of 10003 at scale 4
  // gives 10000, the plot position of the far edge of board_window.
  return {along_y / scale() * scale(), along_x / scale() * scale()};
}

PlotPoint to_plot(int32_t board_y, int32_t board_x) {
  const PlotSettings& s = plot_settings();
  return {(board_y - s.origin_y) * scale(), (board_x - s.origin_x) * scale()};
}

int32_t plot_size(int32_t board_size) { return board_size * scale(); }

bool inside_window(int32_t board_y, int32_t board_x) {
  const BoardWindow w = board_window();
  return board_y >= w.y_min && board_y <= w.y_max && board_x >= w.x_min && board_x <= w.x_max;
}

bool clip_line(PlotPoint* a, PlotPoint* b) {
  const ClipWindow w = clip_window();
  uint8_t code_a = outcode(*a, w), code_b = outcode(*b, w);
  for (;;) {
    if ((code_a | code_b) == 0) return true;
    // Both ends lie beyond the same side, so no part of the line can be inside.
    if ((code_a & code_b) != 0) return false;
    const uint8_t out = code_a != 0 ? code_a : code_b;
    // 64-bit products: a coordinate difference times another one.
    const int64_t dy = int64_t(b->y) - a->y, dx = int64_t(b->x) - a->x;
    PlotPoint p{};
    // The division cannot be by zero: the other end is not beyond this side, or the test above
    // would have returned. From y -10, x 0 to y 10, x 20 the cut is at x 0 + 20 * 10 / 20 = 10.
    if (out & kAbove) {
      p = {0, int32_t(a->x + dx * (0 - a->y) / dy)};
    } else if (out & kBelow) {
      p = {w.y_max, int32_t(a->x + dx * (w.y_max - a->y) / dy)};
    } else if (out & kLeft) {
      p = {int32_t(a->y + dy * (0 - a->x) / dx), 0};
    } else {
      p = {int32_t(a->y + dy * (w.x_max - a->x) / dx), w.x_max};
    }
    // The two codes cannot be equal here, as equal non-zero codes share a bit, so this tells which
    // end was cut. Its code is worked out again because the new point may still lie beyond another
    // side.
    if (out == code_a) {
      *a = p;
      code_a = outcode(*a, w);
    } else {
      *b = p;
      code_b = outcode(*b, w);
    }
  }
}

}  // namespace plot
