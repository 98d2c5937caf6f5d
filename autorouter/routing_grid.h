#pragma once
// The routing grid: two planes of one byte per cell, one for each layer of
// the layer pair, over the routing window, with the cell access and the
// rectangle and diagonal-band operations every drawing is made of.
//
// A cell (y, x) stands for the board point (y * g, x * g). It is inside
// the window only when ylow < y < yhigh and xlow < x < xhigh; it is byte
// (y - ylow) * H + (x - xlow) of its layer's plane. Reads and writes
// outside the window or off the pair do nothing.
#include <cstdint>

namespace autorouter {

constexpr uint32_t kPlaneCells = 65536;

// One of the five window shapes: W cells along Y, H along X, W * H = 65,536.
struct WindowShape {
  uint16_t cells_y, cells_x;
  uint8_t shift;  // log2 of cells_x
};
// The shape for a Y extent of `extent_cells` cells.
WindowShape window_shape(uint16_t extent_cells);

struct RoutingWindow {
  int32_t ylow = 0, xlow = 0, yhigh = 0, xhigh = 0;
  uint16_t cells_x = 1024;
  uint8_t shift = 10;
};

struct RoutingGrid {
  uint8_t* planes[2] = {nullptr, nullptr};  // slices 0-3 and 4-7 of the work block
  uint8_t pair[2] = {0, 1};                 // pair layer A (plane 0) and B (plane 1)
  uint16_t pitch = 50;                      // grid g in board units
  RoutingWindow window;
};
RoutingGrid& routing_grid();

// The plane of `layer` (0 or 1), -1 when the layer is not in the pair.
int plane_of(uint8_t layer);
// The other layer of the pair.
uint8_t other_layer(uint8_t layer);

bool inside_window(int32_t y, int32_t x);
// The cell byte, false without effect outside the window or off the pair.
bool cell_read(int32_t y, int32_t x, uint8_t layer, uint8_t* cell);
bool cell_write(int32_t y, int32_t x, uint8_t layer, uint8_t cell);
// The byte itself for code that has already made the window test.
uint8_t& cell_at(int32_t y, int32_t x, int plane);

// Fills both planes with `byte`.
void fill_planes(uint8_t byte);

// The cell operations. Restrict: class := encode(mask AND cell mask).
// Open: class := encode(mask OR cell mask), on a class-0 cell encode(mask)
// with state F. Set state: the low four bits. Set byte: the whole byte.
enum class CellOp : uint8_t { kRestrict, kOpen, kSetState, kSetByte };
// Which cells an operation leaves alone.
enum class Protect : uint8_t { kNone, kPad, kTrack, kTrackState };

void apply_cell_op(uint8_t& cell, CellOp op, uint16_t value, Protect protect);

// The operation over cells [y1..y2] x [x1..x2] on `layer`; negative lower
// bounds are raised to 0; every cell goes through the window test.
void rectangle_op(CellOp op, int32_t y1, int32_t x1, int32_t y2, int32_t x2, uint8_t layer,
                  uint16_t value, Protect protect);
// A 45-degree band: at row y1 the cells x0 - below .. x0 + above, each
// further row up to y2 shifted by `step_x` (+1 or -1) cells in X.
void band_op(CellOp op, int32_t y1, int32_t y2, int32_t x0, int32_t below, int32_t above,
             int step_x, uint8_t layer, uint16_t value, Protect protect);
// The corner masks around [y1..y2] x [x1..x2]: the four sides lose the
// diagonal entries that cut a corner; the corner cells are not touched.
void corner_masks(int32_t y1, int32_t x1, int32_t y2, int32_t x2, uint8_t layer);

}  // namespace autorouter
