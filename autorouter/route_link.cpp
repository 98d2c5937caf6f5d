// One link: set-up, attempts, trace back and the outcome.
#include "autorouter/route_link.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "autorouter/cell_encoding.h"
#include "autorouter/grid_drawing.h"
#include "autorouter/map_build.h"
#include "autorouter/route_marks.h"
#include "autorouter/route_search.h"
#include "autorouter/router_state.h"
#include "autorouter/router_status.h"
#include "autorouter/routing_grid.h"
#include "autorouter/strategy.h"
#include "autorouter/work_memory.h"
#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/board_walk.h"
#include "config/configuration_area.h"
#include "netlist/net_buffer.h"
#include "netlist/net_patterns.h"
#include "netlist/netlist_state.h"
#include "netlist/ratsnest.h"
#include "routing/route_parameters.h"
#include "display/board_primitives.h"
#include "display/board_redraw.h"
#include "display/item_drawers.h"
#include "shell/bells.h"
#include "shell/view_settings.h"

namespace autorouter {

namespace {

constexpr uint16_t kSeedCost = 10000;

// One end of a link, in board units (y, x) and in cells (cy, cx). Both are kept because the search
// works on cells while the finished track has to end on the exact pad position.
struct End {
  uint16_t pad;
  int16_t y, x;
  int32_t cy, cx;
};

// The division drops the remainder: at pitch 25 a pad at 110 falls in cell 4, whose grid point is
// 100. trace_back bridges the missing 10 units with a short extra segment.
End end_of(uint16_t pad_reference) {
  const board::PadRecord pad = board::pad_at(pad_reference);
  return {pad_reference, pad.y(), pad.x(), cell_of(pad.y()), cell_of(pad.x())};
}

// Target modes 0-3: the end with the smaller X (with equal X the smaller Y).
bool a_is_first(const End& a, const End& b) {
  if (a.x != b.x) return a.x < b.x;
  return a.y < b.y;
}

// The leading 1 in the flags is replaced by 0 on the first vertex of a track, which has no
// predecessor to connect to.
board::PointValue vertex(int32_t y, int32_t x, uint8_t layer, uint8_t kind, uint8_t width,
                         uint16_t reference) {
  return {board::track_flags(1, kind, layer), width, int16_t(y), int16_t(x), reference};
}

// Walks back from the found cell to the source and lists the new track's
// vertices, target end first. False when the walk meets a state that is no
// direction (nothing is appended then).
bool trace_back(const SearchElement& found, const End& source, const End& target,
                const std::vector<JoinablePiece>& pieces, std::vector<board::PointValue>* out,
                uint16_t* vias) {
  const RouterState& r = router_state();
  const int32_t g = routing_grid().pitch;
  const uint8_t width = uint8_t(r.connection.track_width);
  const uint8_t via_width = uint8_t(r.connection.via_size);
  const uint8_t via_kind = shell::view_settings().via_type;
  // Every vertex carries the source pad's reference, including those at the target end.
  const uint16_t reference = source.pad;
  int32_t y = found.y, x = found.x;
  uint8_t layer = found.layer;
  int16_t end_y = target.y, end_x = target.x;
  // A search that ended on existing copper finishes at the join point found there, not at the
  // target pad's centre.
  if ((found.arrival & 0xF0) == kArrivalJoinBits) join_point(pieces, y, x, layer, &end_y, &end_x);
  out->clear();
  out->push_back(vertex(end_y, end_x, layer, 0, width, reference));
  out->front().flags = board::track_flags(0, 0, layer);
  // An end off the grid is reached by axis-parallel stubs, Y first and then X. At pitch 25, an end
  // at y 110, x 57 in cell (4, 2) gives (110, 57), (100, 57) and (100, 50).
  if (y * g != end_y) out->push_back(vertex(y * g, end_x, layer, 0, width, reference));
  if (x * g != end_x) out->push_back(vertex(y * g, x * g, layer, 0, width, reference));
  // No direction equals -1, so the first pass of the loop puts a vertex at the found cell.
  int d = found.arrival & 0x0F, last = -1;
  *vias = 0;
  for (uint32_t guard = 0;; ++guard) {
    // No valid path visits more cells than the two planes hold, so this bound stops a walk whose
    // states form a circle.
    if (guard > 2 * kPlaneCells) return false;
    // A straight run yields one vertex, at the place where its direction changes. A via move
    // always yields one, which carries the via's kind and size on the layer being left. The next
    // vertex is then at the same point on the other layer, the pairing draw_via expects.
    if (is_via_move(d) || d != last) {
      out->push_back(vertex(y * g, x * g, layer, 0, width, reference));
      last = d;
      if (is_via_move(d)) {
        out->back().flags = board::track_flags(1, via_kind, layer);
        out->back().width = via_width;
        ++*vias;
      }
    }
    if (is_via_move(d)) {
      layer = other_layer(layer);
    } else {
      // The state is the step by which the search entered the cell, so going back subtracts it.
      y -= kStepY[d];
      x -= kStepX[d];
    }
    uint8_t cell;
    if (!cell_read(y, x, layer, &cell)) return false;
    const uint8_t state = cell_state(cell);
    if (state == kStateSource) break;
    if (state >= kDirections) return false;
    d = state;
  }
  out->push_back(vertex(y * g, x * g, layer, 0, width, reference));
  // The source stubs mirror those at the target: X first, then Y.
  if (source.x != x * g) out->push_back(vertex(y * g, source.x, layer, 0, width, reference));
  if (source.y != y * g) out->push_back(vertex(source.y, source.x, layer, 0, width, reference));
  return true;
}

// Only kFail lets route_pads try again; the other results end its loop. kFail and kFailAtOnce both
// come out as kFailed.
enum class Attempt : uint8_t { kFound, kFail, kFailAtOnce, kAborted };

}  // namespace

// Sets the parameters for the net of pad_a: the defaults first, then a matching net pattern over
// them. It must run before fit_window, which acts on the rebuild flag set here. Links that share a
// pair and clearances reuse the map.
void setup_connection(uint16_t pad_a, bool load) {
  RouterState& r = router_state();
  const routing::RouteParameters& p = routing::route_parameters();
  ConnectionParameters c;
  c.track_width = p.defaults[routing::kTrackWidth];
  c.via_size = p.defaults[routing::kViaSize];
  for (int i = 0; i < 3; ++i) c.isolation[i] = p.defaults[routing::kIsolationLineLine + i];
  c.pair[0] = shell::working_layer(0);
  c.pair[1] = shell::working_layer(1);
  c.strategy = r.second_pass ? r.second_pass_strategy : r.first_pass_strategy;
  bool join_any = false;
  const int record = netlist::matching_net_pattern_record(board::pad_at(pad_a).net_name());
  if (record >= 0) {
    const config::ConfigurationArea area(config::configuration_area());
    const auto field = [&](config::Field f) { return *area.net_pattern_field(record, f); };
    namespace np = config::net_pattern;
    c.track_width = field(np::kTrackWidth);
    c.via_size = field(np::kViaSize);
    c.isolation[0] = field(np::kIsolationLineLine);
    c.isolation[1] = field(np::kIsolationLineVia);
    c.isolation[2] = field(np::kIsolationViaVia);
    const uint8_t top = board::board_state().layer_count_code;
    // If either layer of the pattern lies above the board's top layer, the whole pair is ignored
    // and the working layers stay.
    if (field(np::kFirstLayer) <= top && field(np::kSecondLayer) <= top) {
      c.pair[0] = field(np::kFirstLayer);
      c.pair[1] = field(np::kSecondLayer);
    }
    c.strategy = field(r.second_pass ? np::kSecondPassStrategy : np::kFirstPassStrategy);
    join_any = field(np::kNetKind) == 6;
  }
  if (load) load_strategy(c.strategy);
  // This is read after load_strategy because the mode belongs to the loaded strategy. Without
  // loading, the strategy already in place supplies it.
  c.target_mode = join_any ? 4 : strategy_state().strategy.target_mode;
  RoutingGrid& grid = routing_grid();
  if (grid.pair[0] != c.pair[0] || grid.pair[1] != c.pair[1]) {
    grid.pair[0] = c.pair[0];
    grid.pair[1] = c.pair[1];
    r.rebuild = true;
  }
  const ClearanceSums sums = clearance_sums(c.track_width, c.via_size, c.isolation);
  // The sums are compared, not the widths and isolations, since the sums are what the obstacles
  // were drawn with.
  if (!(sums == r.sums)) {
    r.sums = sums;
    r.rebuild = true;
  }
  r.connection = c;
}

// Makes up to four attempts, exchanging source and target between them. On success the vertices
// are appended to the track buffer and first_vertex receives the index of the first; otherwise it
// is left untouched.
RouteOutcome route_pads(uint16_t pad_a, uint16_t pad_b, uint16_t* first_vertex, uint16_t link) {
  RouterState& r = router_state();
  setup_connection(pad_a);
  End a = end_of(pad_a), b = end_of(pad_b);
  if (r.block_restriction) {
    const auto inside = [&](const End& e) {
      return r.block_y1 < e.y && e.y < r.block_y2 && r.block_x1 < e.x && e.x < r.block_x2;
    };
    // This return comes before the link line is toggled and before any statistics change, so there
    // is nothing to undo.
    if (!inside(a) || !inside(b)) return RouteOutcome::kOutside;
  }
  const auto toggle_line = [&] {
    if (link != kNoLink) netlist::toggle_link_line(link);
  };
  toggle_line();
  const uint8_t mode = r.connection.target_mode;
  const Strategy& st = strategy_state().strategy;
  bool swap = false;
  bool prefer_a = a_is_first(a, b);
  Attempt result = Attempt::kFail;
  for (int attempt = 0; attempt < 4; ++attempt, swap = !swap) {
    bool source_is_a = prefer_a != swap;
    // In this mode the source must be a pad without a track on its centre. If one end has a track,
    // the other becomes the source in every attempt; if both have one, no attempt can start.
    if (mode == 4) {
      if (track_on_pad_centre(source_is_a ? a.pad : b.pad)) source_is_a = !source_is_a;
      if (track_on_pad_centre(source_is_a ? a.pad : b.pad)) {
        result = Attempt::kFailAtOnce;
        break;
      }
    }
    const End& source = source_is_a ? a : b;
    const End& target = source_is_a ? b : a;
    // The fit does not depend on which end is the source, so exchanging them would not help and
    // the loop ends.
    if (!fit_window(source.cy, source.cx, target.cy, target.cx)) {
      result = Attempt::kFailAtOnce;
      break;
    }
    show_status_word(StatusWord::kRouting);
    CellLog log;
    std::vector<JoinablePiece> pieces;
    // A net that may join any of its copper but has none yet starts with a
    // route to the target pad itself; otherwise its first link could never
    // be routed.
    const uint8_t search_mode =
        mark_extra_targets(mode, source.pad, target.pad, &log, &pieces) ? mode : 0;
    const uint16_t dy = uint16_t(std::abs(source.cy - target.cy));
    const uint16_t dx = uint16_t(std::abs(source.cx - target.cx));
    SearchContext ctx;
    ctx.ys = source.cy;
    ctx.xs = source.cx;
    ctx.yt = target.cy;
    ctx.xt = target.cx;
    ctx.target_mode = search_mode;
    // The first two attempts get a limit from the distance alone, the last two one scaled by the
    // strategy. With dy 10, dx 20 and a loose value of 6, the limits are 120 and 300.
    ctx.limit = attempt < 2 ? uint16_t(4 * (dy + dx)) : uint16_t((dy + 2 * dx) * st.loose);
    heap_clear();
    visited_list().count = 0;
    const uint16_t layers = mark_end_pad(source.pad, kStateSource, &log);
    // A pad present on both layers of the pair gives two seeds of equal cost, so neither layer is
    // favoured at the start.
    for (uint8_t layer : routing_grid().pair)
      if (layers & (1u << layer)) {
        SearchElement seed;
        seed.y = uint16_t(source.cy);
        seed.x = uint16_t(source.cx);
        seed.layer = layer;
        seed.arrival = kArrivalSeed;
        seed.cost = kSeedCost;
        heap_push(seed);
      }
    mark_end_pad(target.pad, kStateTarget, &log);
    SearchElement found;
    const SearchResult searched = run_search(ctx, &found);
    std::vector<board::PointValue> track;
    uint16_t vias = 0;
    bool traced = searched == SearchResult::kFound &&
                  trace_back(found, source, target, pieces, &track, &vias);
    // Undo in this order: the states first, then the marks, then the end
    // pads as obstacles, so no arrival state is frozen into an obstacle.
    reset_states();
    log.restore();
    if (traced) {
      if (!board::check_room_for_points(board::kTrackBuffer, uint16_t(track.size()))) {
        // No part of a track that does not fit is kept.
        traced = false;
        result = Attempt::kFailAtOnce;
      } else {
        // The new records run from here to the end of the buffer. Drawing them into the grid makes
        // them obstacles for the next link without a map rebuild.
        const uint16_t first = board::board_state().track_count;
        for (const board::PointValue& v : track) board::append_point(board::kTrackBuffer, v);
        draw_tracks_from(first);
        // A pair needs a successor, so the last record starts none: four vertices from 50 give the
        // pairs 50, 51 and 52.
        for (uint16_t i = first; i + 1 < board::board_state().track_count; ++i)
          display::draw_track_pair(i, 0);
        netlist::NetlistStatistics& stats = netlist::netlist_state().statistics;
        stats.vias = uint16_t(stats.vias + vias);
        *first_vertex = first;
        result = Attempt::kFound;
      }
    }
    // Both pads become obstacles again whether or not a track was found, so this has to come
    // before the breaks below.
    draw_pad(source.pad, kStatePad);
    draw_pad(target.pad, kStatePad);
    if (traced) break;
    if (result == Attempt::kFailAtOnce) break;
    if (searched == SearchResult::kAborted) {
      result = Attempt::kAborted;
      break;
    }
    result = Attempt::kFail;
  }
  show_status_word(StatusWord::kBlank);
  netlist::NetlistStatistics& s = netlist::netlist_state().statistics;
  // The line toggled at the start is toggled back on success and on abort, but not on failure,
  // where it remains as the mark of an unrouted link. An abort leaves the link counts alone, so
  // the link still counts as waiting.
  switch (result) {
    case Attempt::kFound:
      toggle_line();
      ++s.links;
      if (s.routes > 0) --s.routes;
      refresh_router_statistics();
      shell::done_beep();
      return RouteOutcome::kRouted;
    case Attempt::kAborted:
      toggle_line();
      refresh_router_statistics();
      shell::note_beep();
      r.aborted = true;
      return RouteOutcome::kAborted;
    default:
      ++s.unconnected;
      if (s.routes > 0) --s.routes;
      refresh_router_statistics();
      shell::note_beep();
      return RouteOutcome::kFailed;
  }
}

// Records the outcome in the link, with the shown flag matching what route_pads left on screen: 1
// after a failure, otherwise 0. A routed link keeps the index of its first track record as its
// key. An aborted one keeps its earlier state.
RouteOutcome route_link(uint16_t index) {
  const netlist::LinkRecord link = netlist::link_at(index);
  uint16_t first = 0;
  const RouteOutcome outcome = route_pads(link.first_pad(), link.second_pad(), &first, index);
  switch (outcome) {
    case RouteOutcome::kRouted:
      link.set_key(first);
      link.set_state(netlist::kRouted);
      link.set_shown(0);
      break;
    case RouteOutcome::kFailed:
      link.set_state(netlist::kRouteFailed);
      link.set_shown(1);
      break;
    case RouteOutcome::kOutside:
      link.set_state(netlist::kOutsideBlock);
      link.set_shown(0);
      break;
    case RouteOutcome::kAborted:
      link.set_shown(0);
      break;
  }
  return outcome;
}

}  // namespace autorouter
