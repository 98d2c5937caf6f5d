// The zone filler: map, outlines, flood and strokes.
#include "autorouter/zone_fill.h"

#include <algorithm>

#include "autorouter/cell_encoding.h"
#include "autorouter/grid_drawing.h"
#include "autorouter/map_build.h"
#include "autorouter/router_state.h"
#include "routing/outline_drawing.h"
#include "routing/route_parameters.h"
#include "autorouter/router_status.h"
#include "autorouter/routing_grid.h"
#include "autorouter/work_memory.h"
#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/board_walk.h"
#include "board/pad_hit_test.h"
#include "board/pad_reference.h"
#include "display/board_primitives.h"
#include "display/board_redraw.h"
#include "shell/bells.h"
#include "shell/cursor_view.h"
#include "shell/prompts.h"

namespace autorouter {
namespace {

// Fills an outlined zone by way of the routing grid. The router's connection parameters and first
// pair layer are borrowed, a map is built for the zone, the outline is drawn into it, and a flood
// spreads from the seed cell. The grid itself carries the result onward: cells holding the fill
// mark are read back line by line and become strokes in the track buffer. At the end the borrowed
// values return and the rebuild flag is set.
constexpr uint8_t kMarkWidth = 3;  // forbidden and no-via strokes
constexpr int16_t kProgressRadius = 2;

// Only points of kind kCopperFill or above count, so an ordinary track point with the same
// reference does not make the number taken.
bool used_by_a_fill(uint16_t id) {
  const board::BoardState& s = board::board_state();
  for (uint16_t i = 0; i < s.track_count; ++i) {
    const board::PointRecord r = board::point_record(board::kTrackBuffer, i);
    if (r.point_kind() >= board::kCopperFill && r.reference_word() == id) return true;
  }
  return false;
}

// Cells outside the window or off the pair count as unmarked, so a scan may run over the window's
// edge and simply ends its run there.
bool marked(int32_t y, int32_t x, uint8_t layer) {
  uint8_t cell;
  return cell_read(y, x, layer, &cell) && cell == kCellFillMark;
}

void progress_mark(int32_t y, int32_t x) {
  const uint16_t g = routing_grid().pitch;
  const uint8_t colour =
      display::colour_table()[display::kLayerColourEntry + board::board_state().current_layer];
  display::board_ellipse({int16_t(y * g), int16_t(x * g)}, kProgressRadius, kProgressRadius, colour, 0);
}

// Turns each run of marked cells on a scan line into two track points, one with join flag 0 at the
// first cell and one with join flag 1 at the last. Layer, kind, width and identifier are the same
// for all points of one writer.
class StrokeWriter {
 public:
  StrokeWriter(uint8_t kind, uint8_t layer, uint8_t width, uint16_t id)
      : kind_(kind), layer_(layer), width_(width), id_(id) {}

  // One scan line: cells from (y, x) stepping (dy, dx) while `inside`.
  template <typename Inside>
  bool scan(int32_t y, int32_t x, int dy, int dx, Inside inside) {
    // At pitch 50, marks at x 4, 5, 6 and 9 give points at 200 and 300, then two at 450: a single
    // cell becomes a stroke without length.
    bool in_run = false;
    int32_t last_y = 0, last_x = 0;
    for (; inside(y, x); y += dy, x += dx) {
      if (marked(y, x, layer_)) {
        if (!in_run && !append(0, y, x)) return false;
        in_run = true;
        last_y = y;
        last_x = x;
      } else if (in_run) {
        if (!append(1, last_y, last_x)) return false;
        in_run = false;
      }
    }
    // A run that is still open where the line ends gets its end point here.
    return !in_run || append(1, last_y, last_x);
  }

 private:
  bool append(uint8_t join, int32_t y, int32_t x) {
    // Room is asked for one point at a time, so a full buffer can stop a stroke after its start
    // point; the caller then has to drop the whole fill.
    if (!board::room_for_points(board::kTrackBuffer, 1)) return false;
    const uint16_t g = routing_grid().pitch;
    return board::append_point(board::kTrackBuffer,
                               {board::track_flags(join, kind_, layer_), width_,
                                int16_t(y * g), int16_t(x * g), id_});
  }
  uint8_t kind_, layer_, width_;
  uint16_t id_;
};

// Writes the strokes; false when the track buffer could not take them all.
bool write_strokes(uint8_t zone_type, const FillBox& b, uint8_t layer, uint8_t width, uint16_t id) {
  StrokeWriter w(zone_type, layer, width, id);
  const auto in_box_x = [&](int32_t, int32_t x) { return x <= b.xmax; };
  const auto in_box_y = [&](int32_t y, int32_t) { return y <= b.ymax; };
  if (zone_type != kForbiddenZone) {
    // Rows first, then columns, so the strokes cross and every marked cell of the box is covered
    // in both directions.
    for (int32_t y = b.ymin; y <= b.ymax; ++y)
      if (!w.scan(y, b.xmin, 0, 1, in_box_x)) return false;
    for (int32_t x = b.xmin; x <= b.xmax; ++x)
      if (!w.scan(b.ymin, x, 1, 0, in_box_y)) return false;
    return true;
  }
  // The diagonals start on rows beyond ymax so that those through the far corner are reached too.
  // For rows 0..3 and columns 0..5 last is 8, and the line from (8, 0) passes (3, 5). The corner
  // diagonal of a single cell, d = ymin, is left out.
  const int32_t last = b.ymax + (b.xmax - b.xmin);
  for (int32_t d = b.ymin + 1; d <= last; ++d)
    if (!w.scan(d, b.xmin, -1, 1, [&](int32_t y, int32_t x) { return y >= b.ymin && x <= b.xmax; }))
      return false;
  for (int32_t d = b.ymin + 1; d <= last; ++d)
    if (!w.scan(d, b.xmax, -1, -1, [&](int32_t y, int32_t x) { return y >= b.ymin && x >= b.xmin; }))
      return false;
  return true;
}

}  // namespace

// True only when the cell was newly marked. The flood ends because a marked cell is refused the
// next time, so the fill mark must be a byte of class 0.
bool mark_fill_cell(int32_t y, int32_t x, uint8_t layer, bool progress) {
  uint8_t cell;
  if (!cell_read(y, x, layer, &cell) || cell_class(cell) == 0) return false;
  cell_write(y, x, layer, kCellFillMark);
  if (progress) progress_mark(y, x);
  return true;
}

// Sweeps the box until a sweep marks nothing new, which needs no stack. Marks spreading to higher
// rows or columns are carried on in the same sweep, those going back wait for the next. The box
// limits which cells spread, not which are marked: a neighbour just outside it can be marked too.
void flood(const FillBox& box, uint8_t layer, bool progress) {
  static constexpr int kNeighbourY[4] = {-1, 0, 1, 0};
  static constexpr int kNeighbourX[4] = {0, 1, 0, -1};
  for (bool changed = true; changed;) {
    changed = false;
    for (int32_t y = box.ymin; y <= box.ymax; ++y)
      for (int32_t x = box.xmin; x <= box.xmax; ++x) {
        if (!marked(y, x, layer)) continue;
        for (int n = 0; n < 4; ++n)
          if (mark_fill_cell(y + kNeighbourY[n], x + kNeighbourX[n], layer, progress)) changed = true;
      }
  }
}

// A pad on a net lends the zone its own number. Otherwise the search starts at the track count, or
// at 2 for an empty buffer, and skips 0, numbers of other fills and pad references: with 40
// points, 40 used by a fill and 41 a pad reference, the result is 42.
uint16_t fill_identifier(uint16_t zone_net_pad) {
  if (zone_net_pad != kNoPad) return zone_net_pad;
  const uint16_t count = board::board_state().track_count;
  uint16_t id = count == 0 ? 2 : count;
  while (id == 0 || used_by_a_fill(id) || board::is_pad_reference(id)) ++id;
  return id;
}

// Expects the outline in the zone buffer and the seed point in board units. If the memory is
// refused, it returns before any router setting is changed; every path after that runs through the
// restoring steps at the end.
void fill_zone(uint8_t zone_type, int16_t seed_y, int16_t seed_x) {
  if (!take_work_memory()) {
    show_zone_memory_message();
    return;
  }
  RouterState& r = router_state();
  board::BoardState& s = board::board_state();
  const ConnectionParameters saved_connection = r.connection;
  const ClearanceSums saved_sums = r.sums;
  const uint8_t saved_pair_a = routing_grid().pair[0];
  // These must be set before build_map, which goes by them.
  r.zone_building = true;
  r.zone_type = zone_type;
  r.zone_net_pad = kNoPad;
  if (zone_type == kCopperZone) {
    const uint16_t pad = board::pad_hit_test(seed_y, seed_x, s.current_layer);
    // A seed on free board or on a pad without a net leaves kNoPad, and the fill gets a free
    // number instead.
    if (pad != board::kNoRecord && board::pad_at(pad).on_net()) r.zone_net_pad = pad;
  }
  const uint16_t id = fill_identifier(r.zone_net_pad);
  bool filled = false;
  if (s.zone_count > 0) {
    // The first outline point decides the layer for the whole fill.
    const uint8_t layer = board::point_record(board::kZoneBuffer, 0).layer_code();
    RoutingGrid& grid = routing_grid();
    grid.pair[0] = layer;
    grid.pitch = shell::cursor_view().grid;
    // The limits start the wrong way round so that the first point replaces all four.
    int32_t ymin = 32767, ymax = -32768, xmin = 32767, xmax = -32768;
    for (uint16_t i = 0; i < s.zone_count; ++i) {
      const board::PointRecord z = board::point_record(board::kZoneBuffer, i);
      ymin = std::min<int32_t>(ymin, z.y());
      ymax = std::max<int32_t>(ymax, z.y());
      xmin = std::min<int32_t>(xmin, z.x());
      xmax = std::max<int32_t>(xmax, z.x());
    }
    choose_window_for_box(ymin, ymax, xmin, xmax);
    const routing::RouteParameters& p = routing::route_parameters();
    r.connection.track_width = p.defaults[routing::kTrackWidth];
    r.connection.via_size = p.defaults[routing::kViaSize];
    for (int i = 0; i < 3; ++i) r.connection.isolation[i] = p.defaults[routing::kIsolationLineLine + i];
    // The sums follow from the widths and isolations just set, so they have to be worked out after
    // them and before the map is built.
    r.sums = clearance_sums(r.connection.track_width, r.connection.via_size, r.connection.isolation);
    build_map();
    // Each segment joins a point to the one before it, hence the start at 1. A point without the
    // join flag begins a new line and draws nothing.
    for (uint16_t i = 1; i < s.zone_count; ++i) {
      const board::PointRecord a = board::point_record(board::kZoneBuffer, uint16_t(i - 1));
      const board::PointRecord b = board::point_record(board::kZoneBuffer, i);
      if (b.join_flag())
        draw_segment(a.y(), a.x(), b.y(), b.x(), b.layer_code(), 0, board::kTrackPoint,
                     SegmentFamily::kOutline);
    }
    show_status_word(StatusWord::kZone);
    const uint16_t g = grid.pitch;
    const RoutingWindow& w = grid.window;
    // Board units become cells by whole division, so 230 at pitch 50 is cell 4, and the result is
    // held to the window's limits.
    const FillBox box{std::max<int32_t>(uint16_t(ymin) / g, w.ylow),
                      std::min<int32_t>(uint16_t(ymax) / g, w.yhigh),
                      std::max<int32_t>(uint16_t(xmin) / g, w.xlow),
                      std::min<int32_t>(uint16_t(xmax) / g, w.xhigh)};
    // A seed outside the window or on a class-0 cell is refused, and then no stroke is written.
    if (mark_fill_cell(cell_of(seed_y), cell_of(seed_x), layer, true)) {
      flood(box, layer, true);
      // Strokes are only appended, so setting the count back to this value removes the whole fill.
      const uint16_t remembered = s.track_count;
      const uint8_t width = zone_type == kCopperZone ? uint8_t(p.defaults[routing::kTrackWidth]) : kMarkWidth;
      if (write_strokes(zone_type, box, layer, width, id)) {
        filled = true;
      } else {
        s.track_count = remembered;  // no record of this fill stays
        shell::buffer_full_error();
        filled = true;  // the capacity message stands for the failure
      }
    }
  }
  // The grid now holds the fill's map: the router builds its own again.
  r.connection = saved_connection;
  r.sums = saved_sums;
  routing_grid().pair[0] = saved_pair_a;
  r.rebuild = true;
  r.zone_net_pad = kNoPad;
  r.zone_building = false;
  routing::discard_zone_outlines();
  show_status_word(StatusWord::kBlank);
  // Still unfilled here means that there were no outline points or that the seed cell was refused.
  if (!filled) shell::error_beep();
}

}  // namespace autorouter
