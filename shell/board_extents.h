#pragma once
// Every coordinate pair of the board, for the commands that look at the
// board as a whole (Zoom Auto, Turn Board): the modules with their anchor,
// bounding-box corners, outline points, name texts and pads, the free texts,
// and the track, zone and edge records.
#include <cstdint>
#include <functional>

namespace shell {

// Calls `visit` with the Y and X words (little-endian, in the board's
// buffers) of every board point. A module's bounding box is visited as its
// two corners (Y min, X min) and (Y max, X max).
void for_each_board_point(const std::function<void(uint8_t* y, uint8_t* x)>& visit);

// The smallest and largest Y and X of all board points, compared as
// unsigned 16-bit values; an empty board gives minima 32,767 and maxima 0.
struct BoardExtents {
  uint16_t y_min = 32767, y_max = 0, x_min = 32767, x_max = 0;
};
BoardExtents board_extents();

}  // namespace shell
