// Window choice, map build and the reset after a search.
#include "autorouter/map_build.h"

#include <algorithm>
#include <cstdlib>

#include "autorouter/cell_encoding.h"
#include "autorouter/grid_drawing.h"
#include "autorouter/router_state.h"
#include "routing/route_parameters.h"
#include "autorouter/router_status.h"
#include "autorouter/routing_grid.h"
#include "autorouter/work_memory.h"
#include "shell/board_extents.h"
#include "shell/cursor_view.h"
#include "shell/view_settings.h"

namespace autorouter {
namespace {

// Centres `cells` cells on `centre`, not below 0.
int32_t centred_low(int32_t centre, uint16_t cells) { return std::max(0, centre - cells / 2); }

// The centre is given in cells, not board units. The high ends are derived from the clamped low
// ends, so a window near the origin moves instead of shrinking: 256 cells centred on 100 would
// start at -28, so they cover 0 to 256. The planes still hold the old window's cells until
// build_map runs.
void set_window(const WindowShape& shape, int32_t centre_y, int32_t centre_x) {
  RoutingWindow& w = routing_grid().window;
  w.ylow = centred_low(centre_y, shape.cells_y);
  w.yhigh = w.ylow + shape.cells_y;
  w.xlow = centred_low(centre_x, shape.cells_x);
  w.xhigh = w.xlow + shape.cells_x;
  w.cells_x = shape.cells_x;
  w.shift = shape.shift;
}

}  // namespace

// An inverted range collapses to its minimum. The Y extent alone picks the shape, capped at 65535
// so that the 16-bit cast cannot wrap. The centre is halved after the division: y from 100 to 300
// at pitch 25 gives 400 / 25 / 2, cell 8. The pitch must not be zero.
void choose_window_for_box(int32_t y_min, int32_t y_max, int32_t x_min, int32_t x_max) {
  const int32_t g = routing_grid().pitch;
  if (y_max < y_min) y_max = y_min;
  if (x_max < x_min) x_max = x_min;
  const WindowShape shape = window_shape(uint16_t(std::min<int32_t>((y_max - y_min) / g, 65535)));
  set_window(shape, ((y_min + y_max) / g) / 2, ((x_min + x_max) / g) / 2);
}

void choose_whole_board_window() {
  const shell::BoardExtents e = shell::board_extents();
  if (e.y_min > e.y_max || e.x_min > e.x_max)
    choose_window_for_box(0, 0, 0, 0);
  else
    choose_window_for_box(e.y_min, e.y_max, e.x_min, e.x_max);
}

// The window, the layer pair and the clearance sums must be set before this runs, because the
// drawing uses them. While a zone of a type other than 4 is being built, the board edge is the
// sole obstacle drawn.
void build_map() {
  RouterState& r = router_state();
  show_status_word(StatusWord::kMap);
  fill_planes(kCellOpen);
  draw_edge();
  const bool whole_copper = !r.zone_building || r.zone_type == 4;
  if (whole_copper) {
    draw_all_pads();
    draw_tracks_from(0);
    draw_copper_texts();
  }
  show_status_word(StatusWord::kBlank);
  r.rebuild = false;
}

bool fit_window(int32_t ys, int32_t xs, int32_t yt, int32_t xt) {
  RouterState& r = router_state();
  if (r.rebuild) {
    // A rebuild starts from the whole board; the connection's own fit
    // follows as for any other link.
    choose_whole_board_window();
    build_map();
  }
  if (inside_window(ys, xs) && inside_window(yt, xt)) return true;
  const WindowShape shape = window_shape(uint16_t(std::min<int32_t>(std::abs(ys - yt), 65535)));
  // This test comes before set_window, so a link that is too wide leaves the current window and
  // its map as they were.
  if (std::abs(xs - xt) >= shape.cells_x) return false;
  set_window(shape, (ys + yt) / 2, (xs + xt) / 2);
  build_map();
  return inside_window(ys, xs) && inside_window(yt, xt);
}

void reset_states() {
  VisitedList& list = visited_list();
  // An empty list names no cells and a full one may not name them all, so both cases sweep the
  // planes instead.
  if (list.count >= 1 && list.count < kVisitedCapacity) {
    for (uint16_t n = 0; n < list.count; ++n) {
      int32_t y, x;
      uint8_t layer, cell;
      visited_at(n, &y, &x, &layer);
      if (cell_read(y, x, layer, &cell) && cell_class(cell) != 0)
        cell_write(y, x, layer, make_cell(cell_class(cell), kStateFree));
    }
  } else {
    for (uint8_t* plane : routing_grid().planes) {
      if (!plane) continue;
      for (uint32_t i = 0; i < kPlaneCells; ++i)
        if (cell_class(plane[i]) != 0) plane[i] = make_cell(cell_class(plane[i]), kStateFree);
    }
  }
  list.count = 0;
}

bool enter_router_checks() {
  if (!take_work_memory()) {
    show_routing_memory_message();
    return false;
  }
  if (!shell::view_settings().grid_allowed) {
    show_grid_increased_message();
    return false;
  }
  return true;
}

// The checks go first because they take the work memory that the map is built with.
bool enter_router_memory() {
  if (!enter_router_checks()) return false;
  prepare_router_map();
  return true;
}

// The order matters: the window choice divides by the pitch, and build_map draws with the pair and
// the sums. The connection values are defaults that setup_connection replaces for each link.
void prepare_router_map() {
  shell::ViewSettings& view = shell::view_settings();
  RoutingGrid& grid = routing_grid();
  grid.pitch = shell::cursor_view().grid;
  view.last_routing_grid = grid.pitch;
  grid.pair[0] = shell::working_layer(0);
  grid.pair[1] = shell::working_layer(1);
  RouterState& r = router_state();
  const routing::RouteParameters& p = routing::route_parameters();
  r.connection.track_width = p.defaults[routing::kTrackWidth];
  r.connection.via_size = p.defaults[routing::kViaSize];
  for (int i = 0; i < 3; ++i) r.connection.isolation[i] = p.defaults[routing::kIsolationLineLine + i];
  r.connection.pair[0] = grid.pair[0];
  r.connection.pair[1] = grid.pair[1];
  r.sums = clearance_sums(r.connection.track_width, r.connection.via_size, r.connection.isolation);
  choose_whole_board_window();
  build_map();
}

}  // namespace autorouter
