// The auto-router beside the plain code that bounds it, in the same run:
//   - the route search against a plain best-first search with
//     std::priority_queue over the same grid, costs and rules, expanding
//     the same cells ("ratio": search time over reference time; it should
//     stay within 2);
//   - the map build against plain rectangle loops over the same boxes;
//   - the zone flood (raster sweeps in place) against a plain queue flood;
//   - All on a dense generated board, with its completion rate.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <queue>
#include <vector>

#include "autorouter/auto_route_commands.h"
#include "autorouter/cell_encoding.h"
#include "autorouter/clearances.h"
#include "autorouter/grid_drawing.h"
#include "autorouter/map_build.h"
#include "autorouter/route_marks.h"
#include "autorouter/route_search.h"
#include "autorouter/router_state.h"
#include "autorouter/routing_grid.h"
#include "autorouter/search_heap.h"
#include "autorouter/strategy.h"
#include "autorouter/work_memory.h"
#include "autorouter/zone_fill.h"
#include "autorouter/dense_board.h"
#include "autorouter/router_fixture.h"
#include "board/board_buffers.h"
#include "board/board_walk.h"
#include "netlist/net_buffer.h"
#include "netlist/netlist_state.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace autorouter;

double seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// A dense board in the router, the map built.
void dense_router(int columns, int rows, int nets) {
  test_support::start_router(25);
  test_support::use_shipped_strategy(0);
  test_support::DenseBoard shape;
  shape.ic_columns = columns;
  shape.ic_rows = rows;
  shape.nets = nets;
  test_support::make_dense_board(shape);
  enter_router_memory();
  netlist::netlist_state().statistics.routes = netlist::link_count();
}

// The plain reference: best-first over a copy of the grid's bytes, its
// own reached array, std::priority_queue ordered as the router's heap
// (cost, then the later insertion first), the same moves and costs.
struct Reference {
  struct Element {
    uint16_t cost, sequence;
    int32_t y, x;
    uint8_t plane, arrival;
    bool operator<(const Element& o) const {
      return cost != o.cost ? cost > o.cost : sequence < o.sequence;
    }
  };
  std::vector<uint8_t> cells[2];
  std::vector<uint8_t> reached;
  uint32_t expansions = 0;

  void take_grid() {
    for (int p = 0; p < 2; ++p) cells[p].assign(routing_grid().planes[p], routing_grid().planes[p] + kPlaneCells);
    reached.assign(2 * kPlaneCells, 0);
  }
  uint32_t index(int32_t y, int32_t x) const {
    const RoutingWindow& w = routing_grid().window;
    return ((uint32_t(y - w.ylow) << w.shift) + uint32_t(x - w.xlow)) & (kPlaneCells - 1);
  }
  // True when the target cell was taken.
  bool run(const SearchContext& c, uint16_t seed_layers) {
    std::fill(reached.begin(), reached.end(), 0);
    std::priority_queue<Element> open;
    uint16_t sequence = 0;
    for (uint8_t layer : routing_grid().pair)
      if (seed_layers & (1u << layer))
        open.push({10000, sequence++, c.ys, c.xs, uint8_t(plane_of(layer)), kArrivalSeed});
    expansions = 0;
    static constexpr int kOrder[10] = {1, 5, 3, 7, 2, 6, 4, 8, 0, 9};
    const RoutingGrid& g = routing_grid();
    while (!open.empty()) {
      const Element e = open.top();
      open.pop();
      if (e.y == c.yt && e.x == c.xt && e.arrival != kArrivalSeed) return true;
      uint8_t& r = reached[e.plane * kPlaneCells + index(e.y, e.x)];
      if (r) continue;
      r = 1;
      if (++expansions >= c.limit) return false;
      const int32_t dt = std::abs(c.yt - e.y) + std::abs(c.xt - e.x);
      const uint8_t cell_layer = g.pair[e.plane];
      for (int d : kOrder) {
        const uint16_t cost = move_cost(cell_layer, uint8_t(e.arrival & 15), d, dt);
        if (cost == 0) continue;
        int32_t ny = e.y + kStepY[d], nx = e.x + kStepX[d];
        uint8_t np = e.plane;
        if (is_via_move(d)) np = uint8_t(1 - e.plane);
        if (!inside_window(ny, nx)) continue;
        const bool target = ny == c.yt && nx == c.xt && cell_state(cells[np][index(ny, nx)]) == kStateTarget;
        const uint8_t cell = cells[np][index(ny, nx)];
        if (target && (is_via_move(d) || strategy_state().strategy.cost(cell_layer, kTargetRow, uint8_t(d)) == 0))
          continue;
        if (!target && (cell_state(cell) != kStateFree || !(cell_mask(cell) & (1u << d)))) continue;
        const int32_t total =
            e.cost + cost + distance_term(std::abs(c.yt - ny) + std::abs(c.xt - nx), dt);
        open.push({uint16_t(total), sequence++, ny, nx, np, uint8_t(d)});
      }
    }
    return false;
  }
};

// One link of the dense board searched again and again: the router's
// marking, search and reset beside the reference over the same grid.
void BM_RouteSearch(benchmark::State& state) {
  dense_router(4, 3, 60);
  const netlist::LinkRecord link = netlist::link_at(0);
  const board::PadRecord a = board::pad_at(link.first_pad()), b = board::pad_at(link.second_pad());
  setup_connection(link.first_pad(), false);
  SearchContext ctx;
  ctx.ys = cell_of(a.y());
  ctx.xs = cell_of(a.x());
  ctx.yt = cell_of(b.y());
  ctx.xt = cell_of(b.x());
  ctx.target_mode = 0;
  ctx.limit = 4000;
  Reference reference;
  double router_seconds = 0, reference_seconds = 0;
  uint32_t router_expansions = 0;
  for (auto _ : state) {
    CellLog log;
    heap_clear();
    visited_list().count = 0;
    const uint16_t layers = mark_end_pad(link.first_pad(), kStateSource, &log);
    for (uint8_t layer : routing_grid().pair)
      if (layers & (1u << layer)) {
        SearchElement seed;
        seed.y = uint16_t(ctx.ys);
        seed.x = uint16_t(ctx.xs);
        seed.layer = layer;
        seed.arrival = kArrivalSeed;
        seed.cost = 10000;
        heap_push(seed);
      }
    mark_end_pad(link.second_pad(), kStateTarget, &log);
    // The reference searches the grid as the marks leave it.
    reference.take_grid();
    const auto t0 = Clock::now();
    SearchElement found;
    benchmark::DoNotOptimize(run_search(ctx, &found));
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(reference.run(ctx, layers));
    const auto t2 = Clock::now();
    router_expansions = visited_list().count;
    reset_states();
    log.restore();
    router_seconds += seconds(t0, t1);
    reference_seconds += seconds(t1, t2);
    state.SetIterationTime(seconds(t0, t1));
  }
  state.counters["expansions"] = router_expansions;
  state.counters["reference_expansions"] = reference.expansions;
  state.counters["ratio"] = reference_seconds > 0 ? router_seconds / reference_seconds : 0;
}
BENCHMARK(BM_RouteSearch)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The map build beside plain loops that fill both planes and write every
// pad's and track's clearance boxes.
void BM_MapBuild(benchmark::State& state) {
  dense_router(6, 4, 120);
  for (uint16_t i = 0; i < netlist::link_count(); ++i) route_link(i);  // tracks too
  std::vector<uint8_t> plain[2] = {std::vector<uint8_t>(kPlaneCells), std::vector<uint8_t>(kPlaneCells)};
  const ClearanceSums sums = router_state().sums;
  const uint16_t g = routing_grid().pitch;
  double build_seconds = 0, reference_seconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    build_map();
    const auto t1 = Clock::now();
    for (auto& p : plain) std::memset(p.data(), 0xFF, kPlaneCells);
    const RoutingWindow& w = routing_grid().window;
    const auto box = [&](int32_t cy, int32_t cx, int32_t e, uint8_t v, int plane) {
      for (int32_t y = std::max(cy - e, w.ylow + 1); y <= std::min(cy + e, w.yhigh - 1); ++y)
        for (int32_t x = std::max(cx - e, w.xlow + 1); x <= std::min(cx + e, w.xhigh - 1); ++x)
          plain[plane][((uint32_t(y - w.ylow) << w.shift) + uint32_t(x - w.xlow)) & 0xFFFF] &= v;
    };
    for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m))
      for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p)) {
        const board::PadRecord pad = board::pad_at(p);
        const int32_t e = (pad.vertical_size() / 2 + sums.via_to_copper) / g;
        for (int plane = 0; plane < 2; ++plane) box(cell_of(pad.y()), cell_of(pad.x()), e, 0xEF, plane);
      }
    for (uint16_t i = 0; i + 1 < board::board_state().track_count; ++i) {
      const board::PointRecord a = board::point_record(board::kTrackBuffer, i);
      const board::PointRecord b = board::point_record(board::kTrackBuffer, uint16_t(i + 1));
      if (!b.join_flag()) continue;
      const int32_t e = (a.width() / 2 + sums.via_to_track) / g;
      // The segment's cells, one box per cell along it.
      const int32_t y0 = cell_of(a.y()), x0 = cell_of(a.x()), y1 = cell_of(b.y()), x1 = cell_of(b.x());
      const int32_t n = std::max(std::abs(y1 - y0), std::abs(x1 - x0));
      for (int32_t k = 0; k <= n; ++k)
        box(y0 + (n ? (y1 - y0) * k / n : 0), x0 + (n ? (x1 - x0) * k / n : 0), e, 0x0F,
            plane_of(b.layer_code()) < 0 ? 0 : plane_of(b.layer_code()));
    }
    benchmark::DoNotOptimize(plain[0].data());
    const auto t2 = Clock::now();
    build_seconds += seconds(t0, t1);
    reference_seconds += seconds(t1, t2);
    state.SetIterationTime(seconds(t0, t1));
  }
  state.counters["tracks"] = board::board_state().track_count;
  state.counters["ratio"] = reference_seconds > 0 ? build_seconds / reference_seconds : 0;
}
BENCHMARK(BM_MapBuild)->UseManualTime()->Unit(benchmark::kMillisecond);

// The zone flood over an open window with a few blocked islands, beside a
// breadth-first flood with std::queue over a copy of the same bytes.
void BM_ZoneFlood(benchmark::State& state) {
  test_support::start_router(25);
  take_work_memory();
  routing_grid().pitch = 25;
  choose_window_for_box(0, 6000, 0, 6000);
  fill_planes(kCellOpen);
  for (int32_t y = 20; y < 240; y += 30)
    for (int32_t x = 20; x < 240; x += 30)
      rectangle_op(CellOp::kSetByte, routing_grid().window.ylow + y, routing_grid().window.xlow + x % 120,
                   routing_grid().window.ylow + y + 8, routing_grid().window.xlow + x % 120 + 8, 0, 0x01,
                   Protect::kNone);
  std::vector<uint8_t> original(routing_grid().planes[0], routing_grid().planes[0] + kPlaneCells);
  const RoutingWindow& w = routing_grid().window;
  const FillBox box{w.ylow + 1, w.yhigh - 1, w.xlow + 1, w.xhigh - 1};
  std::vector<uint8_t> copy;
  double flood_seconds = 0, reference_seconds = 0;
  uint32_t marked = 0;
  for (auto _ : state) {
    std::memcpy(routing_grid().planes[0], original.data(), kPlaneCells);
    const auto t0 = Clock::now();
    mark_fill_cell(w.ylow + 5, w.xlow + 5, 0, false);
    flood(box, 0, false);
    const auto t1 = Clock::now();
    copy = original;
    std::queue<uint32_t> q;
    const auto at = [&](int32_t y, int32_t x) -> uint8_t& {
      return copy[((uint32_t(y - w.ylow) << w.shift) + uint32_t(x - w.xlow)) & 0xFFFF];
    };
    q.push((uint32_t(w.ylow + 5) << 16) | uint32_t(w.xlow + 5));
    at(w.ylow + 5, w.xlow + 5) = kCellFillMark;
    marked = 0;
    while (!q.empty()) {
      const int32_t y = int32_t(q.front() >> 16), x = int32_t(q.front() & 0xFFFF);
      q.pop();
      ++marked;
      static constexpr int dy[4] = {-1, 0, 1, 0}, dx[4] = {0, 1, 0, -1};
      for (int n = 0; n < 4; ++n) {
        const int32_t ny = y + dy[n], nx = x + dx[n];
        if (!inside_window(ny, nx)) continue;
        uint8_t& c = at(ny, nx);
        if (cell_class(c) == 0) continue;
        c = kCellFillMark;
        q.push((uint32_t(ny) << 16) | uint32_t(nx));
      }
    }
    const auto t2 = Clock::now();
    flood_seconds += seconds(t0, t1);
    reference_seconds += seconds(t1, t2);
    state.SetIterationTime(seconds(t0, t1));
  }
  state.counters["cells"] = marked;
  state.counters["ratio"] = reference_seconds > 0 ? flood_seconds / reference_seconds : 0;
}
BENCHMARK(BM_ZoneFlood)->UseManualTime()->Unit(benchmark::kMillisecond);

// All with its two passes on a dense generated board of a few hundred
// links: the time of the whole run and the share of links routed.
void BM_AllDenseBoard(benchmark::State& state) {
  uint16_t links = 0, routed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    dense_router(8, 5, 230);
    links = netlist::link_count();
    state.ResumeTiming();
    route_all_passes();
    state.PauseTiming();
    routed = 0;
    for (uint16_t i = 0; i < links; ++i) routed += netlist::link_at(i).state() == netlist::kRouted;
    state.ResumeTiming();
  }
  state.counters["links"] = links;
  state.counters["routed"] = routed;
  state.counters["completion_percent"] = links ? 100.0 * routed / links : 0;
}
BENCHMARK(BM_AllDenseBoard)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
