#pragma once
// The board's own rasterisation of a layer: what its objects cover, pixel
// by pixel, seen from the top (rows go down with board Y). The previews are
// drawn from it, and the tests measure copper areas with it.
#include <cstdint>
#include <vector>

#include "fab/layer_image.h"

namespace fab {

// A pixel grid over the board: pixel (row, column) is the square of side
// `mils_per_pixel` whose top left corner is (y_min + row x m, x_min + column x m),
// sampled at its centre moved by kSampleOffset along both axes, so that no
// sample falls on an edge of the board's geometry (whole and half mils).
constexpr double kSampleOffset = 1.0 / 64;
struct RasterFrame {
  int32_t y_min = 0, x_min = 0;
  int32_t mils_per_pixel = 1;
  int width = 0, height = 0;
};

// The extent of every object of the images with its aperture, and a frame
// around it with a margin, the pixel size chosen so that the longer side
// has at most `max_pixels` pixels.
struct Bounds {
  int32_t y_min = 0, y_max = 0, x_min = 0, x_max = 0;
  bool empty = true;
  void add(int32_t y, int32_t x);
};
Bounds object_bounds(const LayerImage& layer);
RasterFrame frame_around(const Bounds& bounds, int32_t margin, int max_pixels);

// One byte per pixel, row by row: 1 where the pixel's centre lies under an
// object (the aperture's shape at a flash, swept along a line, along the
// ring of a circle), else 0.
std::vector<uint8_t> rasterise(const LayerImage& layer, const RasterFrame& frame);

}  // namespace fab
