// Copper of other nets: collection and the clearance test.
#include "autorouter/foreign_copper.h"

#include <algorithm>

#include "autorouter/router_state.h"
#include "autorouter/routing_grid.h"
#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/board_walk.h"
#include "board/pad_reference.h"

namespace autorouter {

// Gathers the copper near a box that does not belong to a given net, and tests whether a new track
// or via centre keeps its distance from it. collect() reduces pads, tracks, vias, copper texts and
// the board edge to boxes or segments, and clear() measures a point against each of them. The
// clearance sums are copied into the items, so collect() must run again after the sums, the net or
// the place change.
bool pads_share_net(uint16_t a, uint16_t b) {
  if (a == b) return true;
  const board::PadRecord pa = board::pad_at(a), pb = board::pad_at(b);
  // A pad without a net shares one with no other pad, so two unconnected pads count as foreign to
  // each other.
  if (!pa.on_net() || !pb.on_net()) return false;
  return std::equal(pa.net_name(), pa.net_name() + board::kNetNameChars, pb.net_name());
}

bool track_on_net(uint16_t reference_word, uint16_t pad) {
  // A word that names no pad record (0, a fill's identifier, a stale
  // offset) belongs to no net.
  if (!board::is_pad_reference(reference_word)) return false;
  return pads_share_net(reference_word, pad);
}

void ForeignCopper::collect(uint16_t net_pad, int32_t y1, int32_t x1, int32_t y2, int32_t x2) {
  items_.clear();
  const ClearanceSums& sums = router_state().sums;
  const int32_t margin = 2 * routing_grid().pitch + 600;  // beyond any item's half size and sum
  const auto near = [&](int32_t ylo, int32_t xlo, int32_t yhi, int32_t xhi) {
    return yhi + margin >= y1 && ylo - margin <= y2 && xhi + margin >= x1 && xlo - margin <= x2;
  };
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m))
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p)) {
      if (pads_share_net(p, net_pad)) continue;
      const board::PadRecord pad = board::pad_at(p);
      int32_t hy = pad.vertical_size() / 2, hx = pad.horizontal_size() / 2;
      // Odd orientation codes lay the pad crosswise, so its half sizes change places.
      if (pad.orientation() & 1) std::swap(hy, hx);
      if (!near(pad.y() - hy, pad.x() - hx, pad.y() + hy, pad.x() + hx)) continue;
      items_.push_back({pad.y(), pad.x(), pad.y(), pad.x(), hy, hx, sums.track_to_copper, sums.via_to_copper,
                        board::pad_layer_mask(pad), false});
    }
  const board::BoardState& s = board::board_state();
  for (uint32_t i = 0; i + 1 < s.track_count; ++i) {
    const board::PointRecord a = board::point_record(board::kTrackBuffer, uint16_t(i));
    const board::PointRecord b = board::point_record(board::kTrackBuffer, uint16_t(i + 1));
    // The join flag of the second record makes the two points a segment; the first record's
    // reference word decides its net.
    if (!b.join_flag() || track_on_net(a.reference_word(), net_pad)) continue;
    if (!near(std::min(a.y(), b.y()), std::min(a.x(), b.x()), std::max(a.y(), b.y()),
              std::max(a.x(), b.x())))
      continue;
    // A change of layer between joined points is a via: a box around the first point, counted on
    // every layer.
    if (a.layer_code() != b.layer_code()) {
      const int32_t r = a.width() / 2;
      items_.push_back({a.y(), a.x(), a.y(), a.x(), r, r, sums.track_to_copper, sums.via_to_copper, 0xFFFF, false});
    } else {
      const int32_t h = a.width() / 2;
      items_.push_back({a.y(), a.x(), b.y(), b.x(), h, h, sums.track_to_track, sums.via_to_track,
                        uint16_t(1u << b.layer_code()), true});
    }
  }
  // Copper texts belong to no net: their boxes, as the map blocks them.
  for (uint16_t t = board::first_free_text(); t != board::kNoRecord; t = board::next_free_text(t)) {
    const board::FreeText text = board::free_text_at(t);
    if (text.text_type() != board::kCopperText) continue;
    // Half the text length: 5 characters of size 40 give 6 * 60 / 2 = 180.
    int32_t hx = int32_t(text.char_count() + 1) * (text.horizontal_size() * 3 / 2) / 2;
    int32_t hy = text.vertical_size() / 2;
    if (text.rotation() & 1) std::swap(hy, hx);
    if (!near(text.y() - hy, text.x() - hx, text.y() + hy, text.x() + hx)) continue;
    // One pitch more on each side, as draw_copper_texts adds one cell to its boxes.
    items_.push_back({text.y(), text.x(), text.y(), text.x(), hy + routing_grid().pitch,
                      hx + routing_grid().pitch, sums.track_to_copper, sums.via_to_copper,
                      uint16_t(1u << text.layer_code()), false});
  }
  // Edge segments have no width, count on every layer and are taken without the nearness test.
  for (uint32_t i = 1; i < s.edge_count; ++i) {
    const board::PointRecord a = board::point_record(board::kEdgeBuffer, uint16_t(i - 1));
    const board::PointRecord b = board::point_record(board::kEdgeBuffer, uint16_t(i));
    if (b.join_flag())
      items_.push_back({a.y(), a.x(), b.y(), b.x(), 0, 0, sums.track_to_track, sums.via_to_track, 0xFFFF, true});
  }
}

bool ForeignCopper::clear(int32_t y, int32_t x, uint8_t layer, bool via, int32_t margin) const {
  const int64_t g = margin;
  // A via stands on both layers of the pair, so its centre must keep clear
  // of the copper of either.
  const RoutingGrid& grid = routing_grid();
  const uint32_t layers =
      via ? (1u << grid.pair[0]) | (1u << grid.pair[1]) : (1u << layer);
  for (const Item& it : items_) {
    if (!(it.layers & layers)) continue;
    const int32_t sum = via ? it.via_sum : it.sum;
    if (!it.segment) {
      // Blocked only when both axes are within reach; a point exactly at the limit is blocked too.
      if (std::abs(y - it.y1) <= it.half_y + sum + g && std::abs(x - it.x1) <= it.half_x + sum + g)
        return false;
      continue;
    }
    // Distance from the point to the segment, squared, against the clearance.
    const int64_t vy = it.y2 - it.y1, vx = it.x2 - it.x1;
    const int64_t wy = y - it.y1, wx = x - it.x1;
    const int64_t len2 = vy * vy + vx * vx;
    int64_t dy = wy, dx = wx;
    if (len2 > 0) {
      // The projection onto the segment, held to its ends and kept multiplied by len2 to avoid
      // fractions. For a segment from (0, 0) to (0, 10) and the point y 3, x 4, len2 is 100 and t
      // is 40; dy becomes 300 and dx 0, a distance of 3.
      const int64_t t = std::clamp<int64_t>(wy * vy + wx * vx, 0, len2);
      // The nearest point, in the segment's own fraction t / len2.
      dy = wy * len2 - t * vy;
      dx = wx * len2 - t * vx;
      // |(dy, dx) / len2| <= reach, in integers wide enough for the squares.
      const __int128 reach = it.half_y + sum + g;
      // A segment 30,000 long has a len2 of 900,000,000; an offset of that size times len2,
      // squared, is far beyond 64 bits.
      const __int128 lhs = __int128(dy) * dy + __int128(dx) * dx;
      if (lhs <= reach * reach * len2 * len2) return false;
      continue;
    }
    // Both ends coincide, so the plain distance to that point decides.
    const int64_t reach = it.half_y + sum + g;
    if (dy * dy + dx * dx <= reach * reach) return false;
  }
  // Also the answer when nothing was collected.
  return true;
}

}  // namespace autorouter
