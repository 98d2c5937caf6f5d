// The search loop and the expansion of one cell.
#include "autorouter/route_search.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "autorouter/cell_encoding.h"
#include "autorouter/routing_grid.h"
#include "autorouter/strategy.h"
#include "autorouter/work_memory.h"
#include "shell/input.h"

namespace autorouter {
namespace {

constexpr int kExpansionOrder[kDirections] = {1, 5, 3, 7, 2, 6, 4, 8, 0, 9};
constexpr int32_t kLowestCost = 11;
constexpr int32_t kHighestCost = 32767;
// The interruption is looked at every this many turns of the loop: the
// check pumps the window's events, which costs more than an expansion.
constexpr uint16_t kInterruptionInterval = 64;

int32_t distance(int32_t y1, int32_t x1, int32_t y2, int32_t x2) {
  return std::abs(y1 - y2) + std::abs(x1 - x2);
}

// The cheapest cost each cell is waiting in the heap with during the
// current search, tagged with the search's number, so that clearing it is
// a matter of counting. A push that costs more than one already waiting
// for the same cell on the same layer would only be dropped when it is
// popped; it is not made, which keeps the heap's 1,999 slots for the
// elements that can still matter. Nothing else changes: equal costs are
// still pushed, so the newest of them is taken first as before.
struct PendingCosts {
  std::vector<uint32_t> cells = std::vector<uint32_t>(2 * kPlaneCells, 0);
  uint16_t search = 0;

  void start() {
    if (++search == 0) {
      std::fill(cells.begin(), cells.end(), 0);
      search = 1;
    }
  }
  // False when a cheaper element for the cell is already waiting; else
  // records `cost` as the cell's cheapest.
  bool offer(int32_t y, int32_t x, uint8_t layer, uint16_t cost) {
    const int plane = plane_of(layer);
    const RoutingWindow& w = routing_grid().window;
    const uint32_t index =
        uint32_t(plane) * kPlaneCells +
        (((uint32_t(y - w.ylow) << w.shift) + uint32_t(x - w.xlow)) & (kPlaneCells - 1));
    const uint32_t entry = cells[index];
    if ((entry >> 16) == search && uint16_t(entry) < cost) return false;
    if ((entry >> 16) != search || cost < uint16_t(entry)) cells[index] = (uint32_t(search) << 16) | cost;
    return true;
  }
};

PendingCosts& pending_costs() {
  static PendingCosts pending;
  return pending;
}

struct Expansion {
  const SearchContext& ctx;
  bool overflow = false;

  void expand(const SearchElement& e) {
    const int32_t y = e.y, x = e.x;
    if (!inside_window(y, x)) return;
    const Strategy& st = strategy_state().strategy;
    const int32_t dt = distance(ctx.yt, ctx.xt, y, x);
    const int32_t ds = distance(ctx.ys, ctx.xs, y, x);
    const uint8_t from = uint8_t(e.arrival & 0x0F);
    for (int d : kExpansionOrder) {
      const uint16_t c = move_cost(e.layer, from, d, dt);
      if (c == 0) continue;
      int32_t ny = y, nx = x;
      uint8_t nlayer = e.layer;
      if (is_via_move(d)) {
        nlayer = other_layer(e.layer);
      } else {
        ny += kStepY[d];
        nx += kStepX[d];
      }
      uint8_t cell;
      if (!cell_read(ny, nx, nlayer, &cell)) continue;
      const uint8_t state = cell_state(cell);
      uint8_t mark = 0;
      if (state == kStateTarget) {
        if (ctx.target_mode == 4 || is_via_move(d)) continue;
        mark = kArrivalTargetBits;
      } else if (state == kStateJoinable) {
        if (!joins(d, dt, ds, ny, nx, nlayer)) continue;
        mark = kArrivalJoinBits;
      } else if (state == kStateFree) {
        if (!(cell_mask(cell) & (1u << d))) continue;
      } else {
        continue;
      }
      const int32_t cost =
          int32_t(e.cost) + c + distance_term(distance(ctx.yt, ctx.xt, ny, nx), dt);
      if (cost < kLowestCost || cost > kHighestCost) overflow = true;
      if (mark && st.cost(e.layer, kTargetRow, uint8_t(d)) == 0) continue;
      if (!mark && !pending_costs().offer(ny, nx, nlayer, uint16_t(cost))) continue;
      SearchElement next;
      next.y = uint16_t(ny);
      next.x = uint16_t(nx);
      next.layer = nlayer;
      next.arrival = uint8_t(d | mark);
      next.cost = uint16_t(cost);
      if (!heap_push(next)) overflow = true;
    }
  }

  // Joinable copper is entered orthogonally away from the target, or by a
  // via whose other end may hold one.
  bool joins(int d, int32_t dt, int32_t ds, int32_t ny, int32_t nx, uint8_t nlayer) const {
    if (d % 2 == 1 && !is_via_move(d)) return dt >= 4;
    if (!is_via_move(d) || dt <= 5 || ds <= 5) return false;
    const int beside = d == 0 ? nlayer + 1 : nlayer - 1;
    if (beside < 0 || beside > 15) return false;
    uint8_t other;
    if (!cell_read(ny, nx, uint8_t(beside), &other)) return false;
    return (cell_mask(other) & (1u << d)) != 0;
  }
};

}  // namespace

uint16_t move_cost(uint8_t layer, uint8_t arrival, int d, int32_t dt) {
  const Strategy& st = strategy_state().strategy;
  uint16_t c = st.cost(layer, arrival, uint8_t(d));
  if (c == 0) return 0;
  const uint16_t g = routing_grid().pitch;
  if (is_via_move(d)) {
    c = uint16_t(c * 10);
  } else {
    c = uint16_t(c * (g / 5 > 1 ? g / 5 : 1));
    if (is_diagonal_move(d)) c = uint16_t(c + uint16_t(uint16_t(dt) / st.damping) * c);
  }
  return c;
}

int32_t distance_term(int32_t neighbour_dt, int32_t dt) {
  const Strategy& st = strategy_state().strategy;
  int32_t h = neighbour_dt > dt ? st.away : neighbour_dt == dt ? 0 : st.toward;
  const uint16_t g = routing_grid().pitch;
  if (g == 5)
    h *= 4;
  else if (g == 10)
    h *= 3;
  else
    h = h * g / 5;
  return h;
}

// A waiting key (left for the menu to read) or a mouse click stops the
// search.
bool search_interrupted() { return shell::key_or_button_stops_search(); }

SearchResult run_search(const SearchContext& ctx, SearchElement* found) {
  Expansion expansion{ctx};
  pending_costs().start();
  uint16_t expansions = 0;
  for (uint16_t turn = 0;; ++turn) {
    if (turn % kInterruptionInterval == 0 && search_interrupted()) return SearchResult::kAborted;
    SearchElement e;
    if (!heap_pop(&e)) return SearchResult::kFail;
    const uint8_t high = uint8_t(e.arrival & 0xF0);
    if ((high == kArrivalTargetBits && ctx.target_mode != 4) || high == kArrivalJoinBits) {
      *found = e;
      return SearchResult::kFound;
    }
    uint8_t cell;
    if (!cell_read(e.y, e.x, e.layer, &cell)) continue;
    const uint8_t state = cell_state(cell);
    if (state != kStateSource && state != kStateFree) continue;
    if (cell_class(cell) == 0) continue;
    cell_write(e.y, e.x, e.layer, make_cell(cell_class(cell), uint8_t(e.arrival & 0x0F)));
    record_visited(e.y, e.x, e.layer, cell);
    expansion.expand(e);
    if (expansion.overflow) return SearchResult::kFail;
    if (++expansions >= ctx.limit) return SearchResult::kFail;
  }
}

}  // namespace autorouter
