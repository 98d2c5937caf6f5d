/*
 * Turns the board in memory into a flat list of pads, segments and vias, then tests pairs of them
 * for spacing and words a message for each pair that is too close. The geometry helpers answer "at
 * least r apart" by comparing squares, so no root or division rounds a result, and a gap of
 * exactly r passes. A separate check ignores nets and merges track records and two pads into sets
 * by where they touch, to tell whether copper joins the pads. Both checks read the board afresh on
 * each call and keep nothing between calls.
 */
#include "rule_check.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>

#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/board_walk.h"

namespace test_support {
namespace {

using i64 = int64_t;
using i128 = __int128;

struct Item {
  // The order matters: keeps() sorts a pair by these values, so a new kind needs its place and its
  // branches there.
  enum Kind { kPad, kSegment, kVia } kind;
  i64 y1, x1, y2, x2;  // segment ends; pad and via centre in (y1, x1)
  i64 half_y, half_x;  // pad half sizes; radius of a stroke or via in half_y
  uint16_t layers;
  std::string net;
  std::string name;
};

// A pad without a net gets a name made from its own reference, so two such pads count as different
// nets instead of sharing an empty one.
std::string pad_net(uint16_t pad) {
  const board::PadRecord p = board::pad_at(pad);
  if (!p.on_net()) return "pad@" + std::to_string(pad);
  return std::string(reinterpret_cast<const char*>(p.net_name()), board::kNetNameChars);
}

// |p - segment|^2 >= r^2
bool point_segment_at_least(i64 py, i64 px, i64 ay, i64 ax, i64 by, i64 bx, i64 r) {
  const i64 vy = by - ay, vx = bx - ax, wy = py - ay, wx = px - ax;
  const i64 len2 = vy * vy + vx * vx;
  // t is the projection of p onto the segment, scaled by len2: at or below 0 the nearest point is
  // a, at or above len2 it is b. A zero-length segment is measured as the point a.
  const i64 t = wy * vy + wx * vx;
  if (len2 == 0 || t <= 0) return wy * wy + wx * wx >= r * r;
  if (t >= len2) {
    const i64 ey = py - by, ex = px - bx;
    return ey * ey + ex * ex >= r * r;
  }
  // Between the ends the distance is |cross| / sqrt(len2), so both sides are squared and
  // multiplied out. For the segment (0,0)-(0,10), p = (3,5) and r = 3, cross is 30 and len2 is
  // 100: 900 >= 900 passes. The 128-bit type leaves room for the fourth-power products.
  const i128 cross = i128(wy) * vx - i128(wx) * vy;
  return cross * cross >= i128(r) * r * len2;
}

int orientation(i64 ay, i64 ax, i64 by, i64 bx, i64 cy, i64 cx) {
  const i128 v = i128(by - ay) * (cx - ax) - i128(bx - ax) * (cy - ay);
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// This is only a bounding-box test; callers must first know that p is in line with a and b.
bool on_segment(i64 ay, i64 ax, i64 by, i64 bx, i64 py, i64 px) {
  return std::min(ay, by) <= py && py <= std::max(ay, by) && std::min(ax, bx) <= px &&
         px <= std::max(ax, bx);
}

bool segments_cross(i64 ay, i64 ax, i64 by, i64 bx, i64 cy, i64 cx, i64 dy, i64 dx) {
  const int o1 = orientation(ay, ax, by, bx, cy, cx), o2 = orientation(ay, ax, by, bx, dy, dx);
  const int o3 = orientation(cy, cx, dy, dx, ay, ax), o4 = orientation(cy, cx, dy, dx, by, bx);
  if (o1 != o2 && o3 != o4) return true;
  // An orientation of 0 means three points in line; these cases catch overlapping collinear
  // segments and ones that only touch.
  return (o1 == 0 && on_segment(ay, ax, by, bx, cy, cx)) ||
         (o2 == 0 && on_segment(ay, ax, by, bx, dy, dx)) ||
         (o3 == 0 && on_segment(cy, cx, dy, dx, ay, ax)) ||
         (o4 == 0 && on_segment(cy, cx, dy, dx, by, bx));
}

bool segment_segment_at_least(const Item& a, const Item& b, i64 r) {
  if (segments_cross(a.y1, a.x1, a.y2, a.x2, b.y1, b.x1, b.y2, b.x2)) return r <= 0;
  // Two segments that do not meet are nearest at an end of one of them, so testing the four ends
  // is enough.
  return point_segment_at_least(a.y1, a.x1, b.y1, b.x1, b.y2, b.x2, r) &&
         point_segment_at_least(a.y2, a.x2, b.y1, b.x1, b.y2, b.x2, r) &&
         point_segment_at_least(b.y1, b.x1, a.y1, a.x1, a.y2, a.x2, r) &&
         point_segment_at_least(b.y2, b.x2, a.y1, a.x1, a.y2, a.x2, r);
}

bool point_rect_at_least(i64 py, i64 px, const Item& pad, i64 r) {
  // Beyond the pad's edge this is the gap along Y, within its span 0. With half_y 30, a point 80
  // away in Y and level in X has a gap of 50.
  const i64 dy = std::max<i64>(std::abs(py - pad.y1) - pad.half_y, 0);
  const i64 dx = std::max<i64>(std::abs(px - pad.x1) - pad.half_x, 0);
  return dy * dy + dx * dx >= r * r;
}

bool segment_rect_at_least(const Item& s, const Item& pad, i64 r) {
  const i64 top = pad.y1 - pad.half_y, bottom = pad.y1 + pad.half_y;
  const i64 left = pad.x1 - pad.half_x, right = pad.x1 + pad.half_x;
  const auto inside = [&](i64 y, i64 x) { return top <= y && y <= bottom && left <= x && x <= right; };
  if (inside(s.y1, s.x1) || inside(s.y2, s.x2)) return false;
  const i64 cy[4] = {top, top, bottom, bottom}, cx[4] = {left, right, right, left};
  // The corners run round the rectangle, so each neighbouring pair is an edge. This catches a
  // segment that passes right across the pad with both ends outside.
  for (int i = 0; i < 4; ++i)
    if (segments_cross(s.y1, s.x1, s.y2, s.x2, cy[i], cx[i], cy[(i + 1) % 4], cx[(i + 1) % 4]))
      return false;
  if (!point_rect_at_least(s.y1, s.x1, pad, r) || !point_rect_at_least(s.y2, s.x2, pad, r))
    return false;
  // The nearest spot may be a pad corner facing the middle of the segment, which the end tests
  // above miss.
  for (int i = 0; i < 4; ++i)
    if (!point_segment_at_least(cy[i], cx[i], s.y1, s.x1, s.y2, s.x2, r)) return false;
  return true;
}

std::vector<Item> collect_items() {
  std::vector<Item> items;
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m))
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p)) {
      const board::PadRecord pad = board::pad_at(p);
      i64 hy = pad.vertical_size() / 2, hx = pad.horizontal_size() / 2;
      // An odd orientation lays the pad on its side, so its half sizes change places.
      if (pad.orientation() & 1) std::swap(hy, hx);
      items.push_back({Item::kPad, pad.y(), pad.x(), pad.y(), pad.x(), hy, hx,
                       board::pad_layer_mask(pad), pad_net(p), "pad@" + std::to_string(p)});
    }
  const board::BoardState& s = board::board_state();
  for (uint32_t i = 0; i + 1 < s.track_count; ++i) {
    const board::PointRecord a = board::point_record(board::kTrackBuffer, uint16_t(i));
    const board::PointRecord b = board::point_record(board::kTrackBuffer, uint16_t(i + 1));
    // A record without the join flag starts a new run, so there is no copper between it and the
    // record before.
    if (!b.join_flag()) continue;
    // The run's reference word: the first record's.
    uint32_t first = i;
    while (first > 0 && board::point_record(board::kTrackBuffer, uint16_t(first)).join_flag()) --first;
    const uint16_t ref = board::point_record(board::kTrackBuffer, uint16_t(first)).reference_word();
    // Segments of a run with reference 0 share this name, so they are not reported against each
    // other.
    const std::string net = ref == 0 ? "run@" + std::to_string(first) : pad_net(ref);
    const std::string name = "track@" + std::to_string(i);
    // A layer change between joined records is a via at the first one's position. The full mask
    // makes it meet copper of each layer, whichever two it joins.
    if (a.layer_code() != b.layer_code())
      items.push_back({Item::kVia, a.y(), a.x(), a.y(), a.x(), a.width() / 2, a.width() / 2, 0xFFFF,
                       net, "via@" + std::to_string(i)});
    else
      // A segment has the width of its first record, as the board drawing
      // shows it (the second may be a via's record carrying the via size).
      items.push_back({Item::kSegment, a.y(), a.x(), b.y(), b.x(), a.width() / 2, a.width() / 2,
                       uint16_t(1u << b.layer_code()), net, name});
  }
  return items;
}

// Whether the two items keep `iso` between their copper.
bool keeps(const Item& a, const Item& b, const Isolations& iso) {
  // Pads against pads must be filtered out by the caller, since they would fall through to the
  // disc formula at the end.
  const Item& first = a.kind <= b.kind ? a : b;  // pad < segment < via
  const Item& second = a.kind <= b.kind ? b : a;
  // Pads count as vias when the isolation is chosen. A track of width 15 has half width 7, so with
  // the default of 15 its centre line must stay 22 from the pad's rectangle.
  if (first.kind == Item::kPad && second.kind == Item::kSegment)
    return segment_rect_at_least(second, first, second.half_y + iso.line_via);
  if (first.kind == Item::kPad && second.kind == Item::kVia)
    return point_rect_at_least(second.y1, second.x1, first, second.half_y + iso.via_via);
  if (first.kind == Item::kSegment && second.kind == Item::kSegment)
    return segment_segment_at_least(first, second, first.half_y + second.half_y + iso.line_line);
  if (first.kind == Item::kSegment && second.kind == Item::kVia)
    return point_segment_at_least(second.y1, second.x1, first.y1, first.x1, first.y2, first.x2,
                                  first.half_y + second.half_y + iso.line_via);
  // via - via
  const i64 dy = a.y1 - b.y1, dx = a.x1 - b.x1, r = a.half_y + b.half_y + iso.via_via;
  return dy * dy + dx * dx >= r * r;
}

}  // namespace

std::vector<std::string> check_isolations(const Isolations& iso) {
  const std::vector<Item> items = collect_items();
  std::vector<std::string> violations;
  // The quick box test below uses centre lines, so the margin must cover the half sizes of both
  // items as well as the isolation; it skips no violation while those half sizes sum to 300 or
  // less.
  const i64 reach = 300 + std::max({iso.line_line, iso.line_via, iso.via_via});
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j) {
      const Item& a = items[i];
      const Item& b = items[j];
      if (a.kind == Item::kPad && b.kind == Item::kPad) continue;
      if (a.net == b.net || !(a.layers & b.layers)) continue;
      if (std::max(a.y1, a.y2) + reach < std::min(b.y1, b.y2) ||
          std::max(b.y1, b.y2) + reach < std::min(a.y1, a.y2) ||
          std::max(a.x1, a.x2) + reach < std::min(b.x1, b.x2) ||
          std::max(b.x1, b.x2) + reach < std::min(a.x1, a.x2))
        continue;
      if (!keeps(a, b, iso))
        violations.push_back(a.name + " (" + a.net + ") too close to " + b.name + " (" + b.net +
                             ") at " + std::to_string(a.y1) + "," + std::to_string(a.x1));
    }
  return violations;
}

bool pads_connected(uint16_t pad_a, uint16_t pad_b) {
  // Union of pads and track records by touching ends.
  const board::BoardState& s = board::board_state();
  const uint32_t n = s.track_count;
  // One node for each track record, plus two at the end for the pads.
  std::vector<uint32_t> parent(n + 2);
  std::iota(parent.begin(), parent.end(), 0u);
  // Each step also points v at its grandparent, which keeps later lookups short.
  const auto find = [&](uint32_t v) {
    while (parent[v] != v) v = parent[v] = parent[parent[v]];
    return v;
  };
  const auto unite = [&](uint32_t a, uint32_t b) { parent[find(a)] = find(b); };
  const uint32_t node_a = n, node_b = n + 1;
  const board::PadRecord pa = board::pad_at(pad_a), pb = board::pad_at(pad_b);
  // Only record positions are tested, border included, so a track passing over a pad without a
  // record there does not join it.
  const auto on_pad = [](const board::PointRecord& p, const board::PadRecord& pad) {
    int32_t hy = pad.vertical_size() / 2, hx = pad.horizontal_size() / 2;
    if (pad.orientation() & 1) std::swap(hy, hx);
    return std::abs(p.y() - pad.y()) <= hy && std::abs(p.x() - pad.x()) <= hx &&
           (board::pad_layer_mask(pad) & (1u << p.layer_code()));
  };
  std::map<std::tuple<int, int, int>, uint32_t> at_point;
  for (uint32_t i = 0; i < n; ++i) {
    const board::PointRecord p = board::point_record(board::kTrackBuffer, uint16_t(i));
    // The layer is not compared here, so a via's two records join their layers.
    if (i > 0 && p.join_flag()) unite(i, i - 1);
    // With the layer in the key, tracks that share a point on different layers stay apart unless a
    // via joins them.
    const auto key = std::make_tuple(int(p.y()), int(p.x()), int(p.layer_code()));
    const auto found = at_point.find(key);
    if (found != at_point.end())
      unite(i, found->second);
    else
      at_point[key] = i;
    if (on_pad(p, pa)) unite(i, node_a);
    if (on_pad(p, pb)) unite(i, node_b);
  }
  // A vertex that lies on another segment of its layer joins it there.
  for (uint32_t i = 0; i < n; ++i) {
    const board::PointRecord p = board::point_record(board::kTrackBuffer, uint16_t(i));
    for (uint32_t j = 0; j + 1 < n; ++j) {
      const board::PointRecord a = board::point_record(board::kTrackBuffer, uint16_t(j));
      const board::PointRecord b = board::point_record(board::kTrackBuffer, uint16_t(j + 1));
      // A via's pair of records has two layer codes, so it is skipped here as well.
      if (!b.join_flag() || a.layer_code() != p.layer_code() || b.layer_code() != p.layer_code())
        continue;
      // Uniting with j is enough, as the first pass already joined j to j + 1. Segments that cross
      // with no record at the crossing stay separate.
      if (orientation(a.y(), a.x(), b.y(), b.x(), p.y(), p.x()) == 0 &&
          on_segment(a.y(), a.x(), b.y(), b.x(), p.y(), p.x()))
        unite(i, j);
    }
  }
  // With no track records both pads are still their own roots, and the answer is false.
  return find(node_a) == find(node_b);
}

}  // namespace test_support
