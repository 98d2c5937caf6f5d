// Cell access and the cell operations of the routing grid.
#include "autorouter/routing_grid.h"

#include <algorithm>
#include <cstring>

#include "autorouter/cell_encoding.h"

namespace autorouter {

// Turns a layer, row and column into one byte of two 64 KB planes. The layer picks the plane
// through the pair, the window test decides whether the cell exists, and only then is the byte
// addressed. Single reads and writes test each cell, while rectangles clip once and walk along the
// rows; bands and corner masks are made of rectangles. Until the planes point at memory and a
// window is set, these operations change nothing.
RoutingGrid& routing_grid() {
  static RoutingGrid grid;
  return grid;
}

// The first four shapes keep at least 13 rows more than the extent: 51 cells get 64 rows, 100
// cells get 128 rows of 512. From 410 cells on the answer is 1,024 rows, however large the extent,
// so the caller has to watch the upper limit.
WindowShape window_shape(uint16_t extent_cells) {
  if (extent_cells < 52) return {64, 1024, 10};
  if (extent_cells < 104) return {128, 512, 9};
  if (extent_cells < 206) return {256, 256, 8};
  if (extent_cells < 410) return {512, 128, 7};
  return {1024, 64, 6};
}

// Plane 0 is tested first, so when both pair entries name the same layer, all access to it goes to
// plane 0.
int plane_of(uint8_t layer) {
  const RoutingGrid& g = routing_grid();
  if (layer == g.pair[0]) return 0;
  if (layer == g.pair[1]) return 1;
  return -1;
}

// A layer outside the pair gives pair[0], so the answer has a meaning only for a layer of the
// pair.
uint8_t other_layer(uint8_t layer) {
  const RoutingGrid& g = routing_grid();
  return layer == g.pair[0] ? g.pair[1] : g.pair[0];
}

bool inside_window(int32_t y, int32_t x) {
  const RoutingWindow& w = routing_grid().window;
  return w.ylow < y && y < w.yhigh && w.xlow < x && x < w.xhigh;
}

uint8_t& cell_at(int32_t y, int32_t x, int plane) {
  const RoutingGrid& g = routing_grid();
  // With ylow 50, xlow 100 and shift 10, cell (52, 103) is byte 2 * 1024 + 3 = 2051. The mask
  // below keeps the index inside the plane, but a cell outside the window would land on another
  // cell's byte.
  const uint32_t index =
      (uint32_t(y - g.window.ylow) << g.window.shift) + uint32_t(x - g.window.xlow);
  return g.planes[plane][index & (kPlaneCells - 1)];
}

bool cell_read(int32_t y, int32_t x, uint8_t layer, uint8_t* cell) {
  const int plane = plane_of(layer);
  if (plane < 0 || !inside_window(y, x) || !routing_grid().planes[plane]) return false;
  *cell = cell_at(y, x, plane);
  return true;
}

bool cell_write(int32_t y, int32_t x, uint8_t layer, uint8_t cell) {
  const int plane = plane_of(layer);
  if (plane < 0 || !inside_window(y, x) || !routing_grid().planes[plane]) return false;
  cell_at(y, x, plane) = cell;
  return true;
}

void fill_planes(uint8_t byte) {
  for (uint8_t* plane : routing_grid().planes)
    if (plane) std::memset(plane, byte, kPlaneCells);
}

void apply_cell_op(uint8_t& cell, CellOp op, uint16_t value, Protect protect) {
  switch (protect) {
    case Protect::kNone:
      break;
    case Protect::kPad:
      if (pad_protected(cell)) return;
      break;
    case Protect::kTrack:
      if (track_protected(cell)) return;
      break;
    case Protect::kTrackState:
      // Only the state is handed to the test, so the cell's class has no say in this protection.
      if (track_protected(cell_state(cell))) return;
      break;
  }
  switch (op) {
    case CellOp::kRestrict:
      cell = make_cell(encode_mask(uint16_t(cell_mask(cell) & value)), cell_state(cell));
      break;
    case CellOp::kOpen:
      if (cell_class(cell) == 0)
        cell = make_cell(encode_mask(value), kStateFree);
      else
        cell = make_cell(encode_mask(uint16_t(cell_mask(cell) | value)), cell_state(cell));
      break;
    case CellOp::kSetState:
      cell = make_cell(cell_class(cell), uint8_t(value));
      break;
    case CellOp::kSetByte:
      cell = uint8_t(value);
      break;
  }
}

void rectangle_op(CellOp op, int32_t y1, int32_t x1, int32_t y2, int32_t x2, uint8_t layer,
                  uint16_t value, Protect protect) {
  const int plane = plane_of(layer);
  if (plane < 0 || !routing_grid().planes[plane]) return;
  const RoutingWindow& w = routing_grid().window;
  // Only the cells inside the window are touched: clip once, then walk.
  y1 = std::max({y1, int32_t(0), w.ylow + 1});
  // The window's edge lines do not belong to it, hence the + 1 and - 1: with xlow 10 and xhigh 74
  // the columns 11 to 73 remain.
  x1 = std::max({x1, int32_t(0), w.xlow + 1});
  y2 = std::min(y2, w.yhigh - 1);
  x2 = std::min(x2, w.xhigh - 1);
  for (int32_t y = y1; y <= y2; ++y) {
    // Cells of a row are adjacent bytes, so one address serves the whole row. If clipping left no
    // columns, the inner loop does not run and the address is not used.
    uint8_t* row = &cell_at(y, x1, plane);
    for (int32_t x = x1; x <= x2; ++x) apply_cell_op(*row++, op, value, protect);
  }
}

// Each row is a rectangle one cell high and is clipped by itself. With y1 5, y2 7, x0 20, below 1,
// above 2 and step_x -1, the rows cover columns 19..22, 18..21 and 17..20.
void band_op(CellOp op, int32_t y1, int32_t y2, int32_t x0, int32_t below, int32_t above,
             int step_x, uint8_t layer, uint16_t value, Protect protect) {
  for (int32_t y = y1, centre = x0; y <= y2; ++y, centre += step_x)
    rectangle_op(op, y, centre - below, y, centre + above, layer, value, protect);
}

// The four strips lie one cell outside the rectangle. For rows 4..6 and columns 8..9 they are rows
// 3 and 7 over columns 8..9, and columns 7 and 10 over rows 4..6. Pad-protected cells keep their
// directions.
void corner_masks(int32_t y1, int32_t x1, int32_t y2, int32_t x2, uint8_t layer) {
  rectangle_op(CellOp::kRestrict, y1 - 1, x1, y1 - 1, x2, layer, kMaskLowYSide, Protect::kPad);
  rectangle_op(CellOp::kRestrict, y1, x2 + 1, y2, x2 + 1, layer, kMaskHighXSide, Protect::kPad);
  rectangle_op(CellOp::kRestrict, y2 + 1, x1, y2 + 1, x2, layer, kMaskHighYSide, Protect::kPad);
  rectangle_op(CellOp::kRestrict, y1, x1 - 1, y2, x1 - 1, layer, kMaskLowXSide, Protect::kPad);
}

}  // namespace autorouter
