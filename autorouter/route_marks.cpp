// Entry corridors, source and target marks, joinable runs.
#include "autorouter/route_marks.h"

#include <algorithm>
#include <cstdlib>

#include "autorouter/cell_encoding.h"
#include "autorouter/foreign_copper.h"
#include "autorouter/grid_drawing.h"
#include "autorouter/router_state.h"
#include "autorouter/routing_grid.h"
#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/board_walk.h"

namespace autorouter {

// Prepares the grid for one search and later translates its result back to board coordinates.
// mark_end_pad opens a straight corridor through an end pad, and mark_extra_targets picks the
// track runs a route may end on and has mark_run open the cells round them. Cells are opened only
// after a test against the copper gathered in ForeignCopper. Grid changes go through CellLog,
// which stores the old byte before each write, so one restore undoes them. mark_run also collects
// pieces with unrounded coordinates, which join_point needs after the search.
void CellLog::write(int32_t y, int32_t x, uint8_t layer, uint8_t byte) {
  uint8_t before;
  if (!cell_read(y, x, layer, &before)) return;
  entries_.push_back({y, x, layer, before});
  cell_write(y, x, layer, byte);
}

// A cell written twice has two entries and only the older holds the original byte. Going from A to
// B to C logs A, then B; undoing backwards writes B, then A, while a forward pass would leave B.
void CellLog::restore() {
  for (auto e = entries_.rbegin(); e != entries_.rend(); ++e) cell_write(e->y, e->x, e->layer, e->before);
  entries_.clear();
}

namespace {

uint16_t g() { return routing_grid().pitch; }

// Board point of a cell.
int32_t point_of(int32_t cell) { return cell * g(); }

// Opens one cell with `mask` through the log, unless it is the board edge.
// An opening that would give a mask no class holds (the via bits added to
// a cell that lost diagonal entries, say) would block the cell instead of
// opening it; such a cell is left as it is.
void open_cell(int32_t y, int32_t x, uint8_t layer, uint16_t mask, CellLog* log) {
  uint8_t cell;
  if (!cell_read(y, x, layer, &cell) || pad_protected(cell)) return;
  // The mask is applied to a copy, so the result can be judged before the grid or the log is
  // touched.
  uint8_t opened = cell;
  apply_cell_op(opened, CellOp::kOpen, mask, Protect::kNone);
  if (cell_class(cell) != 0 && cell_class(opened) == 0) return;
  if (opened != cell) log->write(y, x, layer, opened);
}

// Replaces only the state and keeps the class, so moves opened in the cell beforehand stay open.
// Unlike open_cell it does not look at pad protection.
void set_state(int32_t y, int32_t x, uint8_t layer, uint8_t state, CellLog* log) {
  uint8_t cell;
  if (!cell_read(y, x, layer, &cell)) return;
  log->write(y, x, layer, make_cell(cell_class(cell), state));
}

// The runs of the track buffer: first and last record of each maximal
// joined sequence whose first vertex is a plain track vertex.
template <typename F>
void for_each_run(F f) {
  const board::BoardState& s = board::board_state();
  uint32_t i = 0;
  while (i < s.track_count) {
    // A record's join flag ties it to the record before it. Flags 0, 1, 1, 0, 1 give the runs 0 to
    // 2 and 3 to 4.
    uint32_t last = i;
    while (last + 1 < s.track_count &&
           board::point_record(board::kTrackBuffer, uint16_t(last + 1)).join_flag())
      ++last;
    // A lone record has no segment to join and is passed over.
    if (last > i && board::point_record(board::kTrackBuffer, uint16_t(i)).point_kind() ==
                        board::kTrackPoint)
      f(uint16_t(i), uint16_t(last));
    i = last + 1;
  }
}

// Makes one run joinable.
void mark_run(uint16_t first, uint16_t last, uint16_t net_pad, CellLog* log,
              std::vector<JoinablePiece>* pieces) {
  const ClearanceSums& sums = router_state().sums;
  for (uint16_t i = first; i < last; ++i) {
    const board::PointRecord a = board::point_record(board::kTrackBuffer, i);
    const board::PointRecord b = board::point_record(board::kTrackBuffer, uint16_t(i + 1));
    ForeignCopper foreign;
    // The box must take in foreign copper that could affect even the outermost cells tested below.
    // With a larger sum of 30 and a pitch of 25 it grows by 335 on each side.
    const int32_t reach = std::max(sums.via_to_copper, sums.track_to_copper) + 255 + 2 * g();
    foreign.collect(net_pad, std::min(a.y(), b.y()) - reach, std::min(a.x(), b.x()) - reach,
                    std::max(a.y(), b.y()) + reach, std::max(a.x(), b.x()) + reach);
    // Two joined records on different layers stand for a via at the first one's position.
    if (a.layer_code() != b.layer_code()) {
      // A via: its track clearance square opened for planar moves, its
      // centre joinable, on each pair layer it passes.
      const int32_t cy = cell_of(a.y()), cx = cell_of(a.x());
      const AxisExtents e = copper_item_extents(a.width() / 2, sums, g());
      for (uint8_t layer : routing_grid().pair) {
        for (int32_t y = cy - e.track; y <= cy + e.track; ++y)
          for (int32_t x = cx - e.track; x <= cx + e.track; ++x)
            if (foreign.clear(point_of(y), point_of(x), layer, false, g()))
              open_cell(y, x, layer, kMaskNoVia, log);
        // Set after the opening, so that the centre keeps the class it has just been given.
        set_state(cy, cx, layer, kStateJoinable, log);
        pieces->push_back({a.y(), a.x(), a.y(), a.x(), layer, true});
      }
      continue;
    }
    if (a.y() != b.y() && a.x() != b.x()) continue;  // diagonals are never joined
    if (plane_of(b.layer_code()) < 0) continue;
    const bool horizontal = a.y() == b.y();
    const int32_t y1 = std::min(cell_of(a.y()), cell_of(b.y())), y2 = std::max(cell_of(a.y()), cell_of(b.y()));
    const int32_t x1 = std::min(cell_of(a.x()), cell_of(b.x())), x2 = std::max(cell_of(a.x()), cell_of(b.x()));
    const int32_t length = horizontal ? x2 - x1 : y2 - y1;
    // The end cells are left out: cells 10 to 13 give length 3 and open 11 and 12. The via bits
    // matter because the search's joins test accepts a via onto joinable copper only if the cell
    // on the layer beside has the bit for that move.
    if (length >= 3) {
      for (uint8_t layer : routing_grid().pair)
        for (int32_t y = horizontal ? y1 : y1 + 1; y <= (horizontal ? y2 : y2 - 1); ++y)
          for (int32_t x = horizontal ? x1 + 1 : x1; x <= (horizontal ? x2 - 1 : x2); ++x)
            if (foreign.clear(point_of(y), point_of(x), layer, true, 0))
              open_cell(y, x, layer, kMaskViaBits, log);
    }
    // The band is widened across the run by the track extent and shortened by one cell at each
    // end.
    const AxisExtents e = track_extents(a.width() / 2, sums, g());
    const int32_t ry1 = horizontal ? y1 - e.track : y1 + 1, ry2 = horizontal ? y2 + e.track : y2 - 1;
    const int32_t rx1 = horizontal ? x1 + 1 : x1 - e.track, rx2 = horizontal ? x2 - 1 : x2 + e.track;
    // The limit applies to the shortened band, so it needs a longer run than the via opening
    // above: cells 10 to 15 leave 11 to 14, a difference of 3, and pass; 10 to 14 do not.
    if ((horizontal ? rx2 - rx1 : ry2 - ry1) >= 3) {
      for (int32_t y = ry1; y <= ry2; ++y)
        for (int32_t x = rx1; x <= rx2; ++x) {
          const int32_t py = point_of(y), px = point_of(x);
          if (!foreign.clear(py, px, b.layer_code(), false, g())) continue;
          // A cell may have room for a track but not for a via; it then gets the planar moves
          // without the via bits.
          open_cell(y, x, b.layer_code(),
                    foreign.clear(py, px, b.layer_code(), true, 0) ? kMaskAll : kMaskNoVia, log);
        }
    }
    // The run's own cells, ends included, come last because the whole byte is replaced, whatever
    // the openings left there.
    for (int32_t y = y1; y <= y2; ++y)
      for (int32_t x = x1; x <= x2; ++x) {
        uint8_t cell;
        if (cell_read(y, x, b.layer_code(), &cell) && !pad_protected(cell))
          log->write(y, x, b.layer_code(), kCellJoinable);
      }
    pieces->push_back({a.y(), a.x(), b.y(), b.x(), b.layer_code(), false});
  }
}

// The distance is strictly less than a pitch on both axes: at pitch 25, an offset of 24 counts and
// 25 does not.
bool near_point(const board::PointRecord& p, const board::PadRecord& pad, uint16_t layers) {
  return std::abs(p.y() - pad.y()) < g() && std::abs(p.x() - pad.x()) < g() &&
         (layers & (1u << p.layer_code()));
}

}  // namespace

uint16_t mark_end_pad(uint16_t pad_reference, uint8_t state, CellLog* log) {
  const board::PadRecord pad = board::pad_at(pad_reference);
  int32_t hy = pad.vertical_size() / 2, hx = pad.horizontal_size() / 2;
  const bool along_x = (pad.orientation() & 1) == 0;
  // An odd orientation turns the pad by a quarter, so its half sizes change places and the
  // corridor runs along y.
  if (!along_x) std::swap(hy, hx);
  const ClearanceSums& sums = router_state().sums;
  const int32_t cy = cell_of(pad.y()), cx = cell_of(pad.x());
  const int32_t reach = (along_x ? hx : hy) + sums.track_to_copper;
  // With a half size of 30, a clearance sum of 20 and a pitch of 25, the reach is 50 and the
  // extent 2 cells each way; an off-grid pad gets a third on the positive side.
  const int32_t extent = reach / g();
  const bool off = along_x ? off_grid(pad.x()) : off_grid(pad.y());
  ForeignCopper foreign;
  const int32_t box = reach + 2 * g();
  foreign.collect(pad_reference, pad.y() - box, pad.x() - box, pad.y() + box, pad.x() + box);
  const uint16_t layers = board::pad_layer_mask(pad);
  uint16_t marked = 0;
  for (uint8_t layer : routing_grid().pair) {
    if (!(layers & (1u << layer))) continue;
    marked = uint16_t(marked | (1u << layer));
    // From the centre outward, as far as the clearance of other nets allows.
    for (int dir = -1; dir <= 1; dir += 2) {
      const int32_t steps = extent + (dir > 0 && off ? 1 : 0);
      // The negative pass starts at 1 so that the centre is handled once, by the positive pass.
      // The centre skips the clearance test, and the first blocked cell ends a pass, so the
      // corridor has no cells beyond an obstacle.
      for (int32_t k = dir < 0 ? 1 : 0; k <= steps; ++k) {
        const int32_t y = along_x ? cy : cy + dir * k, x = along_x ? cx + dir * k : cx;
        // Corridor cells take orthogonal moves only: half a pitch of margin.
        if (k > 0 && !foreign.clear(point_of(y), point_of(x), layer, false, g() / 2)) break;
        open_cell(y, x, layer, kMaskOrthogonal, log);
      }
    }
    set_state(cy, cx, layer, state, log);
  }
  return marked;
}

bool track_on_pad_centre(uint16_t pad_reference) {
  const board::PadRecord pad = board::pad_at(pad_reference);
  const uint16_t layers = board::pad_layer_mask(pad);
  const board::BoardState& s = board::board_state();
  for (uint32_t i = 0; i < s.track_count; ++i) {
    const board::PointRecord p = board::point_record(board::kTrackBuffer, uint16_t(i));
    if (p.point_kind() >= board::kCopperFill) continue;
    // The match is exact, without the tolerance near_point allows.
    if (p.y() == pad.y() && p.x() == pad.x() && (layers & (1u << p.layer_code()))) return true;
  }
  return false;
}

bool mark_extra_targets(uint8_t mode, uint16_t source_pad, uint16_t target_pad, CellLog* log,
                        std::vector<JoinablePiece>* pieces) {
  // Cleared before the mode is checked, so join_point cannot meet pieces from an earlier attempt.
  pieces->clear();
  if (mode < 1 || mode > 4) return true;
  const board::PadRecord target = board::pad_at(target_pad);
  const uint16_t target_layers = board::pad_layer_mask(target);
  bool any = false;
  for_each_run([&](uint16_t first, uint16_t last) {
    const board::PointRecord a = board::point_record(board::kTrackBuffer, first);
    const board::PointRecord b = board::point_record(board::kTrackBuffer, last);
    bool joinable;
    if (mode == 4) {
      const uint16_t ref = a.reference_word();
      // Runs whose first record refers to the source pad itself are not taken.
      joinable = ref != source_pad && track_on_net(ref, source_pad);
    } else {
      joinable = near_point(a, target, target_layers) || near_point(b, target, target_layers);
    }
    if (!joinable) return;
    any = true;
    mark_run(first, last, source_pad, log, pieces);
  });
  // Modes 1 to 3 succeed without a run because the search still accepts the target pad's centre;
  // in mode 4 it does not, so joinable copper is needed.
  return mode != 4 || any;
}

void join_point(const std::vector<JoinablePiece>& pieces, int32_t y, int32_t x, uint8_t layer,
                int16_t* py, int16_t* px) {
  *py = int16_t(y * g());
  *px = int16_t(x * g());
  // The first matching piece decides, and without one the cell's grid point stands. At pitch 25, a
  // run at y 110 from x 60 to 200 reached in cell (4, 2) gives (110, 60), as x 50 is clamped to
  // the run's end.
  for (const JoinablePiece& p : pieces) {
    if (p.layer != layer) continue;
    if (p.via) {
      if (cell_of(p.y1) == y && cell_of(p.x1) == x) {
        *py = p.y1;
        *px = p.x1;
        return;
      }
      continue;
    }
    const int32_t ylo = std::min(cell_of(p.y1), cell_of(p.y2)), yhi = std::max(cell_of(p.y1), cell_of(p.y2));
    const int32_t xlo = std::min(cell_of(p.x1), cell_of(p.x2)), xhi = std::max(cell_of(p.x1), cell_of(p.x2));
    if (y < ylo || y > yhi || x < xlo || x > xhi) continue;
    // The nearest point of the copper itself, so that an off-grid run is
    // met exactly rather than one grid point beside it.
    if (p.y1 == p.y2) {
      *py = p.y1;
      *px = int16_t(std::clamp<int32_t>(x * g(), std::min(p.x1, p.x2), std::max(p.x1, p.x2)));
    } else {
      *px = p.x1;
      *py = int16_t(std::clamp<int32_t>(y * g(), std::min(p.y1, p.y2), std::max(p.y1, p.y2)));
    }
    return;
  }
}

}  // namespace autorouter
