// Pads, vias, tracks, the board edge and copper texts drawn into the grid.
#include "autorouter/grid_drawing.h"

#include <algorithm>
#include <cstdlib>

#include "autorouter/cell_encoding.h"
#include "autorouter/router_state.h"
#include "autorouter/routing_grid.h"
#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/board_walk.h"
#include "board/pad_reference.h"
#include "shell/view_settings.h"

namespace autorouter {
namespace {

uint16_t pitch() { return routing_grid().pitch; }

// A rectangle of cells around a centre cell, reaching one cell further
// toward higher values of a coordinate that is off the grid.
struct CellBox {
  int32_t y1, x1, y2, x2;
};
CellBox box_around(int32_t cy, int32_t cx, int32_t ey, int32_t ex, bool off_y, bool off_x) {
  return {cy - ey, cx - ex, cy + ey + (off_y ? 1 : 0), cx + ex + (off_x ? 1 : 0)};
}

void restrict_box(const CellBox& b, uint8_t layer, uint16_t mask, Protect protect) {
  rectangle_op(CellOp::kRestrict, b.y1, b.x1, b.y2, b.x2, layer, mask, protect);
}

bool pair_layer(uint8_t layer) { return plane_of(layer) >= 0; }

// The pad-drawing steps on one layer for copper of half sizes (hy, hx)
// centred at (y, x): vias kept out on both layers, the track clearance
// blocked, the copper marked with `kind`, the corners closed.
void draw_copper_item(int16_t y, int16_t x, int32_t hy, int32_t hx, uint8_t layer, uint8_t kind) {
  const ClearanceSums& sums = router_state().sums;
  const AxisExtents ey = copper_item_extents(hy, sums, pitch());
  const AxisExtents ex = copper_item_extents(hx, sums, pitch());
  const int32_t cy = cell_of(y), cx = cell_of(x);
  const bool oy = off_grid(y), ox = off_grid(x);
  const RoutingGrid& grid = routing_grid();
  const CellBox via = box_around(cy, cx, ey.via, ex.via, oy, ox);
  for (uint8_t pair : grid.pair) restrict_box(via, pair, kMaskNoVia, Protect::kPad);
  const CellBox track = box_around(cy, cx, ey.track, ex.track, oy, ox);
  restrict_box(track, layer, kMaskBlocked, Protect::kPad);
  // Diagonal moves past the corners of the blocked box would cut through
  // the clearance: the cells along its sides lose those entries.
  corner_masks(track.y1, track.x1, track.y2, track.x2, layer);
  const CellBox copper = box_around(cy, cx, ey.copper, ex.copper, oy, ox);
  rectangle_op(CellOp::kSetState, copper.y1, copper.x1, copper.y2, copper.x2, layer, kind,
               Protect::kPad);
  corner_masks(copper.y1, copper.x1, copper.y2, copper.x2, layer);
  uint8_t centre = 0;
  if (cell_read(cy, cx, layer, &centre) && !pad_protected(centre))
    cell_write(cy, cx, layer, make_cell(cell_class(centre), kind));
}

// The layers from `low` to `high` that belong to the pair.
template <typename F>
void for_pair_layers_in(int low, int high, F f) {
  for (uint8_t layer : routing_grid().pair)
    if (layer >= low && layer <= high) f(layer);
}

bool same_net(board::PadRecord a, board::PadRecord b) {
  if (!a.on_net() || !b.on_net()) return false;
  return std::equal(a.net_name(), a.net_name() + board::kNetNameChars, b.net_name());
}

// New vias go through every layer when they are through vias: copper on a
// layer outside the pair must keep them away too, although no track of
// the pair can touch it.
bool new_vias_pierce_every_layer() { return shell::view_settings().via_type == shell::kThroughViaType; }

// The via keep-out alone (both planes) of copper of half sizes (hy, hx)
// at (y, x) on a layer outside the pair.
void keep_vias_from(int16_t y, int16_t x, int32_t hy, int32_t hx) {
  const ClearanceSums& sums = router_state().sums;
  const AxisExtents ey = copper_item_extents(hy, sums, pitch());
  const AxisExtents ex = copper_item_extents(hx, sums, pitch());
  const CellBox via = box_around(cell_of(y), cell_of(x), ey.via, ex.via, off_grid(y), off_grid(x));
  for (uint8_t pair : routing_grid().pair) restrict_box(via, pair, kMaskNoVia, Protect::kPad);
}

}  // namespace

int32_t cell_of(int16_t v) { return int32_t(uint16_t(v) / pitch()); }
bool off_grid(int16_t v) { return uint16_t(v) % pitch() != 0; }

bool zone_skips_pad(uint16_t pad_reference) {
  const RouterState& r = router_state();
  if (!r.zone_building || r.zone_net_pad == kNoPad) return false;
  if (pad_reference == r.zone_net_pad) return true;
  return same_net(board::pad_at(pad_reference), board::pad_at(r.zone_net_pad));
}

bool zone_skips_track(uint16_t reference_word) {
  const RouterState& r = router_state();
  if (!r.zone_building || r.zone_net_pad == kNoPad || reference_word == 0) return false;
  if (reference_word == r.zone_net_pad) return true;
  if (!board::is_pad_reference(reference_word)) return false;
  return same_net(board::pad_at(reference_word), board::pad_at(r.zone_net_pad));
}

void draw_pad(uint16_t pad_reference, uint8_t kind) {
  const board::PadRecord pad = board::pad_at(pad_reference);
  int32_t hy = pad.vertical_size() / 2, hx = pad.horizontal_size() / 2;
  if (pad.orientation() & 1) std::swap(hy, hx);
  const uint16_t layers = board::pad_layer_mask(pad);
  uint16_t pair_layers = 0;
  for (uint8_t layer : routing_grid().pair) {
    pair_layers = uint16_t(pair_layers | (1u << layer));
    if (layers & (1u << layer)) draw_copper_item(pad.y(), pad.x(), hy, hx, layer, kind);
  }
  const uint16_t board_layers = uint16_t((2u << board::board_state().layer_count_code) - 1);
  if ((layers & board_layers & ~pair_layers) && new_vias_pierce_every_layer())
    keep_vias_from(pad.y(), pad.x(), hy, hx);
}

void draw_via(uint16_t first) {
  const board::PointRecord a = board::point_record(board::kTrackBuffer, first);
  const board::PointRecord b = board::point_record(board::kTrackBuffer, uint16_t(first + 1));
  const int top = board::board_state().layer_count_code;
  const int upper = std::max(a.layer_code(), b.layer_code());
  const int lower = std::min(a.layer_code(), b.layer_code());
  int low = 0, high = top;
  switch (a.point_kind()) {
    case board::kBuriedVia: {
      // Judged against the pair of the map being built: a per-net pair can
      // differ from the working layers, and a via it does not see would be
      // routed across.
      const RoutingGrid& grid = routing_grid();
      const int pair_upper = std::max(grid.pair[0], grid.pair[1]);
      const int pair_lower = std::min(grid.pair[0], grid.pair[1]);
      if (pair_lower > upper || pair_upper < lower) {
        // Not drawn as copper of the pair; a new through via must still
        // keep away from it.
        if (new_vias_pierce_every_layer()) keep_vias_from(a.y(), a.x(), a.width() / 2, a.width() / 2);
        return;
      }
      low = std::min(lower, pair_lower);
      high = std::max(upper, pair_upper);
      break;
    }
    case board::kBlindVia:
      if (top - upper >= lower) {
        low = 0;
        high = upper;
      } else {
        low = lower;
        high = top;
      }
      break;
    default:  // through, and anything else that joins two layers
      break;
  }
  const int32_t half = a.width() / 2;
  for_pair_layers_in(low, high,
                     [&](uint8_t layer) { draw_copper_item(a.y(), a.x(), half, half, layer, kStateVia); });
}

void draw_segment(int16_t y1, int16_t x1, int16_t y2, int16_t x2, uint8_t layer, uint16_t width,
                  uint8_t point_kind, SegmentFamily family) {
  // Copper on a layer outside the pair keeps only new through vias away.
  const bool on_pair = pair_layer(layer);
  if (!on_pair && (family == SegmentFamily::kOutline || !new_vias_pierce_every_layer())) return;
  if (y2 < y1 || (y2 == y1 && x2 < x1)) {
    std::swap(y1, y2);
    std::swap(x1, x2);
  }
  const int32_t dy = int32_t(y2) - y1, dx = int32_t(x2) - x1;
  const bool diagonal = dy != 0 && dx != 0 && std::abs(dy) == std::abs(dx);
  uint8_t kind;
  if (family == SegmentFamily::kEdge)
    kind = kStateFixed;
  else if (family == SegmentFamily::kOutline)
    kind = kStateOutline;
  else if (diagonal)
    kind = dx < 0 ? kStateTrackFalling : kStateTrackRising;
  else
    kind = std::abs(dx) >= std::abs(dy) ? kStateTrackConstantY : kStateTrackConstantX;
  const int32_t cy1 = cell_of(y1), cy2 = cell_of(y2);
  const int32_t cx1 = cell_of(x1), cx2 = cell_of(x2);
  const ClearanceSums& sums = router_state().sums;
  const int32_t half = width / 2;
  const RoutingGrid& grid = routing_grid();

  if (!diagonal) {
    // Orthogonal, and any other slope as its whole box (no route is ever
    // let through the box of a segment the grid cannot follow).
    const bool oy = off_grid(y1) || off_grid(y2), ox = off_grid(x1) || off_grid(x2);
    const int32_t ylo = std::min(cy1, cy2), yhi = std::max(cy1, cy2);
    const int32_t xlo = std::min(cx1, cx2), xhi = std::max(cx1, cx2);
    const auto widened = [&](int32_t e) {
      return CellBox{ylo - e, xlo - e, yhi + e + (oy ? 1 : 0), xhi + e + (ox ? 1 : 0)};
    };
    const AxisExtents e = track_extents(half, sums, pitch());
    if (family != SegmentFamily::kOutline) {
      for (uint8_t pair : grid.pair) restrict_box(widened(e.via), pair, kMaskNoVia, Protect::kTrack);
      if (point_kind == board::kNoViaFill || !on_pair) return;
      const CellBox track = widened(e.track);
      restrict_box(track, layer, kMaskBlocked, Protect::kTrack);
      corner_masks(track.y1, track.x1, track.y2, track.x2, layer);
      const CellBox copper = widened(e.copper);
      restrict_box(copper, layer, kMaskBlocked, Protect::kTrack);
      if (e.via >= 1) corner_masks(copper.y1, copper.x1, copper.y2, copper.x2, layer);
    }
    const CellBox line = widened(0);
    rectangle_op(CellOp::kSetByte, line.y1, line.x1, ylo == yhi ? line.y1 : line.y2,
                 xlo == xhi ? line.x1 : line.x2, layer, kind, Protect::kTrack);
    return;
  }

  // Diagonal: bands stepping one cell in Y and one in X from the lower-Y end.
  const int step_x = dx < 0 ? -1 : 1;
  const bool off = off_grid(y1) || off_grid(x1);
  const int32_t below_extra = off ? 1 : 0, above_extra = off ? 2 : 0;
  const AxisExtents e = diagonal_track_extents(half, sums, pitch());
  const auto band = [&](CellOp op, int32_t ext, uint8_t on_layer, uint16_t value, Protect p) {
    band_op(op, cy1, cy2, cx1, ext + below_extra, ext + above_extra, step_x, on_layer, value, p);
  };
  // The band stops at the segment's ends; the clearance round each end is
  // closed with a square of the same extents, so that where two diagonals
  // meet at opposite slopes no cell beyond the turn stays free.
  const auto end_squares = [&](int32_t ext, uint8_t on_layer, uint16_t mask) {
    const bool oy1 = off_grid(y1), ox1 = off_grid(x1), oy2 = off_grid(y2), ox2 = off_grid(x2);
    restrict_box(box_around(cy1, cx1, ext, ext, oy1, ox1), on_layer, mask, Protect::kTrack);
    restrict_box(box_around(cy2, cx2, ext, ext, oy2, ox2), on_layer, mask, Protect::kTrack);
  };
  if (family != SegmentFamily::kOutline) {
    for (uint8_t pair : grid.pair) {
      band(CellOp::kRestrict, e.via, pair, kMaskNoVia, Protect::kTrack);
      end_squares(e.via, pair, kMaskNoVia);
    }
    if (point_kind == board::kNoViaFill || !on_pair) return;
    band(CellOp::kRestrict, e.track, layer, kMaskBlocked, Protect::kTrack);
    end_squares(e.track, layer, kMaskBlocked);
    band(CellOp::kRestrict, 1, layer, step_x < 0 ? kMaskAlongFalling : kMaskAlongRising,
         Protect::kTrack);
    band(CellOp::kRestrict, e.copper, layer, kMaskBlocked, Protect::kTrack);
  }
  band_op(CellOp::kSetByte, cy1, cy2, cx1, 0, 0, step_x, layer, kind, Protect::kTrackState);
}

void draw_track_segment(uint16_t first) {
  const board::PointRecord a = board::point_record(board::kTrackBuffer, first);
  const board::PointRecord b = board::point_record(board::kTrackBuffer, uint16_t(first + 1));
  // A segment has its first record's width, as the board drawing shows it.
  draw_segment(a.y(), a.x(), b.y(), b.x(), b.layer_code(), a.width(), b.point_kind(),
               SegmentFamily::kObstacle);
}

void draw_tracks_from(uint16_t first) {
  const board::BoardState& s = board::board_state();
  const RoutingWindow& w = routing_grid().window;
  const int32_t g = pitch();
  const int32_t wy1 = w.ylow * g, wy2 = (w.yhigh + 1) * g;
  const int32_t wx1 = w.xlow * g, wx2 = (w.xhigh + 1) * g;
  const ClearanceSums& sums = router_state().sums;
  const int32_t reach = std::max({sums.track_to_track, sums.track_to_copper, sums.via_to_track,
                                  sums.via_to_copper});
  for (uint32_t i = first; i + 1 < s.track_count; ++i) {
    const board::PointRecord a = board::point_record(board::kTrackBuffer, uint16_t(i));
    const board::PointRecord b = board::point_record(board::kTrackBuffer, uint16_t(i + 1));
    if (!b.join_flag()) continue;
    if (zone_skips_track(board::point_record(board::kTrackBuffer, uint16_t(i)).reference_word()))
      continue;
    const int32_t margin = 2 * std::max(a.width(), b.width()) + reach + g;
    if (std::max(a.y(), b.y()) + margin < wy1 || std::min(a.y(), b.y()) - margin > wy2 ||
        std::max(a.x(), b.x()) + margin < wx1 || std::min(a.x(), b.x()) - margin > wx2)
      continue;
    if (a.layer_code() != b.layer_code())
      draw_via(uint16_t(i));
    else
      draw_track_segment(uint16_t(i));
  }
}

void draw_edge() {
  const board::BoardState& s = board::board_state();
  for (uint32_t i = 1; i < s.edge_count; ++i) {
    const board::PointRecord a = board::point_record(board::kEdgeBuffer, uint16_t(i - 1));
    const board::PointRecord b = board::point_record(board::kEdgeBuffer, uint16_t(i));
    if (!b.join_flag()) continue;
    for (uint8_t layer : routing_grid().pair)
      draw_segment(a.y(), a.x(), b.y(), b.x(), layer, 1, board::kTrackPoint, SegmentFamily::kEdge);
  }
}

void draw_copper_texts() {
  const ClearanceSums& sums = router_state().sums;
  for (uint16_t t = board::first_free_text(); t != board::kNoRecord; t = board::next_free_text(t)) {
    const board::FreeText text = board::free_text_at(t);
    if (text.text_type() != board::kCopperText || !pair_layer(text.layer_code())) continue;
    const int32_t length = int32_t(text.char_count() + 1) * (text.horizontal_size() * 3 / 2);
    int32_t half_x = length / 2, half_y = text.vertical_size() / 2;
    if (text.rotation() & 1) std::swap(half_x, half_y);
    // The text is copper: tracks keep their copper clearance from its box
    // and vias their via clearance, like from a pad.
    const int32_t cy = cell_of(text.y()), cx = cell_of(text.x());
    const int32_t ty = (half_y + sums.track_to_copper) / pitch() + 1;
    const int32_t tx = (half_x + sums.track_to_copper) / pitch() + 1;
    const int32_t vy = (half_y + sums.via_to_copper) / pitch() + 1;
    const int32_t vx = (half_x + sums.via_to_copper) / pitch() + 1;
    for (uint8_t pair : routing_grid().pair)
      rectangle_op(CellOp::kRestrict, cy - vy, cx - vx, cy + vy, cx + vx, pair, kMaskNoVia,
                   Protect::kPad);
    rectangle_op(CellOp::kRestrict, cy - ty, cx - tx, cy + ty, cx + tx, text.layer_code(),
                 kMaskBlocked, Protect::kPad);
    corner_masks(cy - ty, cx - tx, cy + ty, cx + tx, text.layer_code());
  }
}

void draw_all_pads() {
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m))
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p))
      if (!zone_skips_pad(p)) draw_pad(p, kStatePad);
}

}  // namespace autorouter
