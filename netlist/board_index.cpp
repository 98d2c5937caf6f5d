/*
 * Sorts pads and joined track segments into a grid of square cells, so that a point query looks at
 * one cell's candidates instead of the whole board. build runs fill once for each kind, and fill
 * enters an item in each cell its hit box touches. pad_at then puts the exact hit test to the pads
 * of the point's cell. The grid is a snapshot of offsets and positions, so build has to run again
 * after pads or tracks change.
 */
#include "netlist/board_index.h"

#include <algorithm>
#include <cstdlib>

#include "board/board_walk.h"
#include "board/pad_hit_test.h"

namespace netlist {
namespace {

constexpr int kCellShift = 8;  // 256 mils
// 65536 coordinate values at 256 a cell make 256 cells on an axis.
constexpr int kCellsPerAxis = 1 << (16 - kCellShift);
constexpr uint32_t kCellCount = uint32_t(kCellsPerAxis) * kCellsPerAxis;
// Entries at most: beyond this a board of long segments is searched plainly.
constexpr uint32_t kEntryBudget = 4u << 20;

struct Box {
  int32_t y_min, y_max, x_min, x_max;
};

// Where segment a..b can be hit. A segment along one axis (or a via) is
// hit within its box widened by h; any other counts as a 45-degree
// diagonal from a along its longer axis, so its hits may lie beyond its
// own box on the shorter axis.
Box hit_box(const board::PointRecord& a, const board::PointRecord& b) {
  const int32_t h = a.width() / 2 + 1;
  const int32_t y1 = a.y(), x1 = a.x(), y2 = b.y(), x2 = b.x();
  const Box plain{std::min(y1, y2) - h, std::max(y1, y2) + h, std::min(x1, x2) - h,
                  std::max(x1, x2) + h};
  if (y1 == y2 || x1 == x2) return plain;
  // For a at (0, 0), b at Y 100, X 40 and h = 6, Y spans -6 to 106. Following the diagonal over
  // that span gives X from -6 to 106, widened to -12 to 112, though b lies at X 40.
  const int32_t sign = (y2 > y1) == (x2 > x1) ? 1 : -1;
  if (std::abs(y2 - y1) > std::abs(x2 - x1)) {
    const int32_t from = x1 + sign * (plain.y_min - y1), to = x1 + sign * (plain.y_max - y1);
    return {plain.y_min, plain.y_max, std::min(from, to) - h, std::max(from, to) + h};
  }
  const int32_t from = y1 + sign * (plain.x_min - x1), to = y1 + sign * (plain.x_max - x1);
  return {std::min(from, to) - h, std::max(from, to) + h, plain.x_min, plain.x_max};
}

int32_t axis_cell(int32_t v) {
  // The clamp keeps a box that reaches past the coordinate range in the edge cells: -40000 gives
  // cell 0, 0 gives 128 and 32767 gives 255.
  return (std::clamp<int32_t>(v, -32768, 32767) + 32768) >> kCellShift;
}

}  // namespace

uint32_t BoardIndex::cell_of(int32_t y, int32_t x) {
  return uint32_t(axis_cell(y)) * kCellsPerAxis + uint32_t(axis_cell(x));
}

template <typename Boxes>
bool BoardIndex::fill(Cells& cells, Boxes boxes) {
  // Cell c owns the entries from start[c] up to start[c + 1]; the extra element closes the last
  // cell. boxes runs twice, to count and then to place, and must yield the same items both times.
  cells.start.assign(kCellCount + 1, 0);
  cells.entries.clear();
  cells.usable = false;
  uint64_t total = 0;
  boxes([&](uint16_t, const Box& b) {
    const uint64_t rows = uint64_t(axis_cell(b.y_max) - axis_cell(b.y_min) + 1);
    const uint64_t columns = uint64_t(axis_cell(b.x_max) - axis_cell(b.x_min) + 1);
    total += rows * columns;
    if (total > kEntryBudget) return;
    for (int32_t cy = axis_cell(b.y_min); cy <= axis_cell(b.y_max); ++cy)
      for (int32_t cx = axis_cell(b.x_min); cx <= axis_cell(b.x_max); ++cx)
        ++cells.start[uint32_t(cy) * kCellsPerAxis + uint32_t(cx) + 1];
  });
  if (total > kEntryBudget) return false;
  // Running totals turn counts into starts: counts 2, 0, 3 become 0, 2, 2, 5.
  for (uint32_t c = 0; c < kCellCount; ++c) cells.start[c + 1] += cells.start[c];
  cells.entries.resize(cells.start[kCellCount]);
  // A copy serves as the write positions, so start itself stays intact for queries.
  std::vector<uint32_t> next(cells.start.begin(), cells.start.end() - 1);
  // Items come in increasing order, so every cell's list is increasing.
  boxes([&](uint16_t item, const Box& b) {
    for (int32_t cy = axis_cell(b.y_min); cy <= axis_cell(b.y_max); ++cy)
      for (int32_t cx = axis_cell(b.x_min); cx <= axis_cell(b.x_max); ++cx)
        cells.entries[next[uint32_t(cy) * kCellsPerAxis + uint32_t(cx)]++] = item;
  });
  cells.usable = true;
  return true;
}

void BoardIndex::build() {
  fill(pads_, [](auto add) {
    for (uint16_t m = board::first_module(); m != board::kNoRecord;) {
      const board::ModuleBounds bounds = board::module_bounds(m);
      m = board::next_module(bounds);
      for (uint16_t p = bounds.pads.first(); p != board::kNoRecord; p = bounds.pads.next(p)) {
        const board::PadRecord pad = board::pad_at(p);
        const board::PadHalfSizes half = board::pad_half_sizes(pad);
        if (half.y <= 0 || half.x <= 0) continue;  // hit nowhere
        add(p, Box{pad.y() - half.y, pad.y() + half.y, pad.x() - half.x, pad.x() + half.x});
      }
    }
  });
  fill(segments_, [](auto add) {
    const uint16_t count = board::board_state().track_count;
    // Compared as i + 1 so that a count of 0 gives no pass; the segment is stored under its first
    // point's index.
    for (uint32_t i = 0; i + 1 < count; ++i) {
      const board::PointRecord a = board::point_record(board::kTrackBuffer, uint16_t(i));
      const board::PointRecord b = board::point_record(board::kTrackBuffer, uint16_t(i + 1));
      if (!b.join_flag()) continue;
      add(uint16_t(i), hit_box(a, b));
    }
  });
}

uint16_t BoardIndex::pad_at(int16_t y, int16_t x, uint8_t layer_code) const {
  // Without a usable grid the plain search answers.
  if (!pads_.usable) return board::pad_hit_test(y, x, layer_code);
  const uint32_t cell = cell_of(y, x);
  for (uint32_t at = pads_.start[cell]; at < pads_.start[cell + 1]; ++at) {
    const uint16_t p = pads_.entries[at];
    // A cell lists pads whose box merely touches it, so each still needs the exact test.
    if (board::pad_lies_under(board::pad_at(p), y, x, layer_code)) return p;
  }
  return board::kNoRecord;
}

}  // namespace netlist
