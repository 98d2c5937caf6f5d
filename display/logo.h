#pragma once
// The opening screen's picture: the product name in large letters set like
// pads on a grid, a subtitle, and a figure of two pads joined by a track that
// steps over a chip. Everything lies in a 320 x 72 box whose top-left corner
// the service puts at screen::logo_left(), screen::logo_top().
#include <cstdint>

namespace display {

// A 1-bit image: rows top to bottom, bytes left to right, bit 7 leftmost;
// placed at (x, y) inside the logo box.
struct LogoBitmap {
  const uint8_t* bits;
  uint16_t rows;
  uint16_t width_bytes;
  int16_t x, y;
};

// One step of the figure: a move or a line by (dx, dy) from the pen's
// position; the pen starts at the logo box's top-left corner.
struct LogoStep {
  bool draw;
  int16_t dx, dy;
};

extern const LogoBitmap kLogoBitmaps[];
extern const int kLogoBitmapCount;
extern const LogoStep kLogoFigure[];
extern const int kLogoFigureSteps;

}  // namespace display
